// The sheet's layout as the engine gives it (module.layout(), the same table
// the window is built from), read into the few shapes the page draws, and
// each place sorted into the group it stands in when the sheet is one column.

// A rectangle given as {x, y, w, h}, {x, y, width, height} or [x, y, w, h].
function rect(r) {
  if (!r) return null;
  if (Array.isArray(r)) return { x: r[0], y: r[1], w: r[2] ?? 0, h: r[3] ?? 0 };
  return { x: r.x ?? 0, y: r.y ?? 0, w: r.w ?? r.width ?? 0, h: r.h ?? r.height ?? 0 };
}

function names(value) {
  if (!value) return [];
  return Array.isArray(value) ? value : String(value).split(' ').filter(Boolean);
}

const KINDS = ['row', 'slot', 'caption', 'right', 'edit', 'box', 'counter', 'flag', 'check', 'button', 'picture'];

function kindOf(value) {
  const kind = String(value).toLowerCase();
  return KINDS.includes(kind) ? kind : 'caption';
}

// One place of the table with the names the page uses.
function place(row) {
  const p = {
    kind: kindOf(row.kind),
    name: row.name,
    box: row.box ?? null,
    label: row.label ?? null,
    text: row.text ?? row.caption ?? '',
    text2: row.text2 ?? row.caption2 ?? '',
    rect: rect(row.rect ?? row),
    bold: Boolean(row.bold),
    heading: Boolean(row.heading),
    names: names(row.names),
    tip: row.tip ?? '',
    glyph: row.glyph ?? null,
    accessibleName: row.accessibleName ?? row.accessible ?? '',
  };
  p.boxRect = rect(row.boxRect) ?? boxRect(p);
  p.spinnerRect = rect(row.spinnerRect) ?? spinnerRect(p);
  return p;
}

// As the window places them: a slot's value box just right of its name edit,
// a spinner just right of its value box.
const BOX_WIDTH = 15;
const SPINNER_WIDTH = 15;

function boxRect(p) {
  if (p.kind === 'slot') return { x: p.rect.x + p.rect.w + 1, y: p.rect.y, w: BOX_WIDTH, h: p.rect.h };
  return p.rect;
}

function spinnerRect(p) {
  const b = p.boxRect;
  return { x: b.x + b.w, y: b.y, w: SPINNER_WIDTH, h: b.h };
}

// The group a control stands in on a narrow screen: a trait with its skills,
// a slot group, the derived statistics, the budgets, the character's texts
// and the buttons.
function controlGroups(places) {
  const slotHeading = new Map();
  for (const p of places)
    if (p.heading && (p.kind === 'caption' || p.kind === 'right'))
      for (const n of p.names) if (!slotHeading.has(n)) slotHeading.set(n, p.name);

  const group = new Map();
  let trait = null;
  for (const p of places) {
    let key = null;
    if (p.kind === 'row' && p.box && p.box.startsWith('E')) key = 'budget'; // the trait pool, SPunkty
    else if (p.kind === 'row' && p.bold) key = trait = p.name;
    else if (p.kind === 'row') key = trait;
    else if (p.kind === 'slot') key = slotHeading.get(p.name) ?? 'slots';
    else if (p.kind === 'box') key = 'stats';
    else if (p.kind === 'counter' || p.kind === 'flag') key = 'budget';
    else if (p.kind === 'edit' || p.kind === 'check') key = 'identity';
    else if (p.kind === 'button') key = 'actions';
    else if (p.kind === 'picture') key = 'picture';
    if (key) group.set(p.name, key);
  }
  return group;
}

export function readLayout(json) {
  const data = typeof json === 'string' ? JSON.parse(json) : json;
  const rows = data.rows ?? data.places ?? data.controls ?? [];
  const places = rows.map(place);
  const size = data.size ?? data;
  const width = size.width ?? size.w ?? 790;
  const height = size.height ?? size.h ?? 550;
  const dividers = (data.dividers ?? data.lines ?? []).map((d) =>
    Array.isArray(d) ? { x1: d[0], y1: d[1], x2: d[2], y2: d[3] } : d);

  const group = controlGroups(places);
  for (const p of places) {
    if (p.kind === 'caption' || p.kind === 'right') {
      // A slot group's heading heads its own group; any other caption goes
      // with the first control it names.
      p.group = group.get(p.names[0]) ?? 'stats';
      if (p.heading && p.group === p.name) p.groupHead = true;
    } else {
      p.group = group.get(p.name) ?? 'actions';
    }
  }
  return { width, height, places, dividers };
}
