// The sheet's layout as the engine gives it (module.layout(), the same table
// the window is built from), read into the few shapes the page draws, and
// each place sorted into the group it stands in when the sheet is one column.

function rect(r) {
  return r ? { x: r.x, y: r.y, w: r.w, h: r.h } : null;
}

// The table's kinds of row, by the names the page draws them under.
const KINDS = {
  spinner: 'row', slot: 'slot', leftCaption: 'caption', rightCaption: 'right', edit: 'edit', box: 'box',
  counter: 'counter', flag: 'flag', tick: 'check', button: 'button', picture: 'picture',
};

function point(at) {
  return at ? { x: at.x, y: at.y, w: 0, h: 0 } : null;
}

// One row of the table with the names the page uses.
function place(row) {
  const captions = row.captions ?? [];
  const named = row.names ?? {};
  const p = {
    kind: KINDS[row.kind] ?? 'caption',
    name: row.name,
    box: row.box ?? null,
    label: row.nameEdit ?? captions[0]?.name ?? null,
    text: row.text ?? captions[0]?.text ?? '',
    text2: captions[1]?.text ?? '',
    rect: rect(row.rect ?? row.nameRect ?? row.boxRect) ?? point(row.at) ??
      { x: row.right ?? 0, y: row.top ?? 0, w: 0, h: row.height ?? 0 },
    bold: Boolean(row.bold),
    heading: Boolean(named.heading),
    names: named.controls ?? [],
    tip: row.tip ?? '',
    glyph: row.glyph || null,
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
  const places = data.rows.map(place);
  // What assistive technology calls each control, as the window names it.
  const names = new Map();
  for (const row of data.rows) for (const c of row.controls ?? []) names.set(c.name, c.accessibleName);
  const { width, height } = data;
  const dividers = data.dividers.map((d) => ({ x1: d.from.x, y1: d.from.y, x2: d.to.x, y2: d.to.y }));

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
  return { width, height, places, dividers, names };
}
