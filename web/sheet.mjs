// The character sheet drawn from the layout table: every control made once,
// then shown again from the engine's state after each gesture. The view
// computes nothing; it tells its owner what the player did.

// The window's boxes are Qt line edits, which take at most this many
// characters: a longer paste is cut there, as in the window.
const MOST_TYPED = '32767';

function make(tag, className, attributes = {}) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  for (const [k, v] of Object.entries(attributes)) e.setAttribute(k, v);
  return e;
}

// Places an element on the window's grid; the style sheet scales the grid.
function at(e, r) {
  e.classList.add('at');
  e.style.cssText += `--x:${r.x};--y:${r.y};--w:${r.w};--h:${r.h};`;
  return e;
}

// The words after a group's heading in a control's name: what a narrow
// screen writes beside a box, under its group's heading.
function ownPart(name) {
  const comma = name.lastIndexOf(', ');
  return comma < 0 ? name : name.slice(comma + 2);
}

export class SheetView {
  constructor(root, layout, names, act) {
    this.root = root;
    this.layout = layout;
    this.names = names; // control name -> what assistive technology reads
    this.act = act; // {step(name, up), type(name, text), tick(on), press(button)}
    this.spinners = new Map();
    this.texts = new Map();
    this.counters = new Map();
    this.flags = new Map();
    this.check = null;
    this.build();
  }

  build() {
    const { root, layout } = this;
    root.style.setProperty('--sheet-w', layout.width);
    root.style.setProperty('--sheet-h', layout.height);
    const groups = new Map();
    const groupOf = (key) => {
      if (!groups.has(key)) {
        const g = make('div', `group group-${/^[a-z]+$/.test(key) ? key : 'part'}`, { role: 'group' });
        groups.set(key, g);
        root.append(g);
      }
      return groups.get(key);
    };
    for (const d of layout.dividers) {
      const line = make('div', 'divider', { 'aria-hidden': 'true' });
      at(line, { x: Math.min(d.x1, d.x2), y: Math.min(d.y1, d.y2), w: Math.abs(d.x2 - d.x1), h: Math.abs(d.y2 - d.y1) });
      root.append(line);
    }
    for (const p of layout.places) {
      const e = this.placeElement(p);
      if (e) groupOf(p.group).append(e);
    }
    // A group is named by its first trait, or by its heading.
    for (const [key, g] of groups) {
      const head = layout.places.find((p) => p.group === key && (p.groupHead || (p.kind === 'row' && p.bold)));
      if (head) g.setAttribute('aria-label', head.kind === 'row' ? this.nameOf(head.name) : head.text);
      else g.removeAttribute('role');
    }
  }

  nameOf(control) {
    return this.names(control) || control;
  }

  placeElement(p) {
    switch (p.kind) {
      case 'row':
      case 'slot':
        return this.spinnerRow(p);
      case 'caption':
      case 'right':
        return this.caption(p);
      case 'edit':
        return this.edit(p);
      case 'box':
      case 'counter':
        return this.valueBox(p);
      case 'flag': {
        const e = at(make('span', 'flag', { id: p.name }), p.rect);
        e.hidden = true;
        this.flags.set(p.name, e);
        return e;
      }
      case 'check':
        return this.checkBox(p);
      case 'button':
        return this.button(p);
      case 'picture': {
        const img = at(make('img', 'picture', { src: 'icons/zelmor.svg', alt: '', id: p.name }), p.rect);
        return img;
      }
      default:
        return null;
    }
  }

  caption(p) {
    const e = make('span', `caption ${p.kind === 'right' ? 'right' : 'left'}`, { id: p.name, 'aria-hidden': 'true' });
    if (p.bold) e.classList.add('bold');
    if (p.heading) e.classList.add('heading');
    if (p.groupHead) e.classList.add('group-head');
    e.textContent = p.text;
    at(e, p.rect);
    return e;
  }

  // A trait's or skill's row (caption, value, − and +), or a slot (name box,
  // value, − and +).
  spinnerRow(p) {
    const row = make('div', `spin-row ${p.kind}`);
    if (p.bold) row.classList.add('bold');
    const spoken = this.nameOf(p.name);
    if (p.kind === 'row' && (p.text || p.text2)) {
      const caption = make('span', 'caption row-caption', { 'aria-hidden': 'true' });
      if (p.label) caption.id = p.label;
      caption.textContent = p.text;
      if (p.text2) {
        caption.classList.add('two-lines');
        caption.append(make('br'), document.createTextNode(` ${p.text2}`));
      }
      caption.style.setProperty('--right', p.rect.x - 3);
      at(caption, p.rect);
      row.append(caption);
    } else if (p.kind === 'row') {
      const caption = make('span', 'caption row-caption narrow-only', { 'aria-hidden': 'true' });
      caption.textContent = ownPart(spoken);
      row.append(caption);
    }
    if (p.kind === 'slot') {
      const input = at(make('input', 'text-box slot-name', { type: 'text', id: p.label, name: p.label,
        autocomplete: 'off', spellcheck: 'false', maxlength: MOST_TYPED, 'aria-label': this.nameOf(p.label) }), p.rect);
      input.addEventListener('input', () => this.act.type(p.label, input.value));
      input.addEventListener('change', () => this.act.endTyping());
      this.texts.set(p.label, input);
      row.append(input);
    }
    const value = at(make('span', 'spin-value', { role: 'spinbutton', tabindex: '0', id: p.box || `${p.name}-value`,
      'aria-label': spoken, 'data-spinner': p.name }), p.boxRect);
    value.addEventListener('keydown', (event) => {
      const up = { ArrowUp: true, ArrowRight: true, '+': true, ArrowDown: false, ArrowLeft: false, '-': false }[event.key];
      if (up === undefined || event.altKey || event.ctrlKey || event.metaKey) return;
      event.preventDefault();
      this.act.step(p.name, up);
    });
    const less = make('button', 'spin-button less', { type: 'button', tabindex: '-1', id: `${p.name}-less`,
      'aria-label': `${spoken}: mniej` });
    less.textContent = '−';
    const more = make('button', 'spin-button more', { type: 'button', tabindex: '-1', id: `${p.name}-more`,
      'aria-label': `${spoken}: więcej` });
    more.textContent = '+';
    const s = p.spinnerRect;
    at(more, { x: s.x, y: s.y, w: s.w, h: s.h / 2 });
    at(less, { x: s.x, y: s.y + s.h / 2, w: s.w, h: s.h / 2 });
    less.addEventListener('click', () => this.act.step(p.name, false));
    more.addEventListener('click', () => this.act.step(p.name, true));
    row.append(less, value, more);
    this.spinners.set(p.name, value);
    return row;
  }

  edit(p) {
    const wrap = make('div', 'field');
    const spoken = this.nameOf(p.name);
    const label = make('label', 'narrow-label', { for: p.name });
    label.textContent = ownPart(spoken);
    const input = at(make('input', 'text-box', { type: 'text', id: p.name, name: p.name, autocomplete: 'off',
      spellcheck: 'false', maxlength: MOST_TYPED, 'aria-label': spoken }), p.rect);
    input.addEventListener('input', () => this.act.type(p.name, input.value));
    input.addEventListener('change', () => this.act.endTyping());
    this.texts.set(p.name, input);
    wrap.append(label, input);
    return wrap;
  }

  valueBox(p) {
    const wrap = make('div', `field ${p.kind}`);
    const spoken = this.nameOf(p.name);
    const label = make('span', 'narrow-label', { 'aria-hidden': 'true' });
    label.textContent = spoken;
    const box = at(make('input', `value-box ${p.kind}`, { type: 'text', readonly: '', tabindex: '-1', id: p.name,
      'aria-label': spoken }), p.rect);
    (p.kind === 'counter' ? this.counters : this.texts).set(p.name, box);
    wrap.append(label, box);
    return wrap;
  }

  checkBox(p) {
    const wrap = make('label', 'field check-box');
    const spoken = this.nameOf(p.name);
    const box = make('input', '', { type: 'checkbox', id: p.name, name: p.name, 'aria-label': spoken });
    if (p.tip) wrap.title = p.tip;
    box.addEventListener('change', () => this.act.tick(box.checked));
    const label = make('span', 'narrow-label', { 'aria-hidden': 'true' });
    label.textContent = spoken;
    at(wrap, { x: p.rect.x, y: p.rect.y, w: p.rect.w || 15, h: p.rect.h || 15 });
    wrap.append(box, label);
    this.check = box;
    return wrap;
  }

  button(p) {
    const b = at(make('button', 'sheet-button', { type: 'button', id: p.name }), p.rect);
    // The table names the picture; glyphs/ has one of each name.
    if (p.glyph) b.append(make('img', 'glyph', { src: `glyphs/${p.glyph}.svg`, alt: '' }));
    if (p.text) b.append(document.createTextNode(p.text));
    else b.setAttribute('aria-label', this.nameOf(p.name));
    if (p.tip) b.title = p.tip;
    b.addEventListener('click', () => this.act.press(p.name));
    return b;
  }

  // Shows the character as the engine holds it.
  show(state) {
    for (const [name, e] of this.spinners) {
      const s = state.spinners[name];
      if (!s) continue;
      const text = String(s.value);
      if (e.textContent !== text) e.textContent = text;
      e.setAttribute('aria-valuenow', s.value);
      e.setAttribute('aria-valuemin', s.min);
      e.setAttribute('aria-valuemax', s.max);
    }
    for (const [name, e] of this.texts) {
      const text = state.texts[name];
      if (text !== undefined && e.value !== text) e.value = text;
    }
    for (const [name, e] of this.counters) {
      const c = state.counters[name];
      if (!c) continue;
      if (e.value !== c.text) e.value = c.text;
      e.classList.toggle('overspent', Boolean(c.overspent));
      if (c.overspent) e.setAttribute('aria-invalid', 'true');
      else e.removeAttribute('aria-invalid');
    }
    for (const [name, e] of this.flags) {
      const f = state.flags[name];
      if (!f) continue;
      e.textContent = f.caption;
      e.hidden = !f.visible;
    }
    if (this.check && state.profession) {
      this.check.checked = state.profession.ticked;
      const profession = this.texts.get('EProfesja');
      if (profession) profession.disabled = !state.profession.enabled;
    }
  }
}
