// The page's side of the browser platform layer: toolkit windows, controls,
// menus, requesters and the console as elements; the input queue the
// program's loop takes from; files between the user and the program's file
// system; the options file kept in localStorage. Handlers here only queue
// input and resolve Promises: they never call into the program.
'use strict';

var Gimblet = (() => {
  // Event kinds and keys of the toolkit (toolkit.h).
  const EV = {move: 1, down: 2, up: 3, gadget: 4, textDone: 5, text: 6, key: 7, menu: 8, close: 11, timer: 12};
  const WF_REQUESTER = 0x40, WF_MODELESS = 0x80;
  const GK_INPUT = 1, GF_TOGGLE = 0x08, GF_RADIO = 0x10;
  const MF_NOTENABLED = 0x1, MF_TOGGLE = 0x2, MF_CHECKED = 0x4;
  const CELL_W = 7, BASELINE = 10, CHAR_H = 13;
  const FILES = '/files';
  const OPTIONS_PATH = '/home/web_user/.config/gimblet/gim.opt';
  const OPTIONS_KEY = 'gimblet.options';
  const params = new URLSearchParams(location.search);

  const G = {
    // ?test: text leaves the pixels alone (as the headless layer) and the
    // desk is the headless layer's screen, so pixels compare exactly.
    headlessText: params.has('test'),
    queue: [],
    waiter: null,
    windows: new Map(),
    topZ: 10,
    firstWindow: 0,
    known: new Map(),       // file name -> "mtime:size" last read or downloaded
    downloads: [],          // {name, bytes} of every download, newest last
    readyAt: 0,             // performance.now() when the program first waited
    ended: false,
  };

  // ---- the input queue -----------------------------------------------------
  function push(win, kind, a = 0, b = 0, text = '') {
    const q = G.queue, last = q[q.length - 1];
    if (kind === EV.move && last && last.win === win && last.kind === EV.move) {
      last.a = a;
      last.b = b;
    } else if (kind === EV.timer && q.some(e => e.win === win && e.kind === kind)) {
      return;
    } else {
      q.push({win, kind, a, b, text});
    }
    if (G.waiter) {
      const resolve = G.waiter;
      G.waiter = null;
      resolve();
    }
  }
  G.pendingInput = () => G.queue.length;
  G.takeInput = (fields, text, cap) => {
    const e = G.queue.shift();
    if (!e) return 0;
    HEAP32[fields >> 2] = e.win;
    HEAP32[(fields >> 2) + 1] = e.kind;
    HEAP32[(fields >> 2) + 2] = e.a;
    HEAP32[(fields >> 2) + 3] = e.b;
    stringToUTF8(e.text, text, cap);
    return 1;
  };
  // Resolves once input is queued, or after ms milliseconds when given.
  G.waitInput = ms => {
    if (!G.readyAt) G.readyAt = performance.now();
    if (G.queue.length) return Promise.resolve();
    return new Promise(resolve => {
      let timer = 0;
      G.waiter = () => {
        clearTimeout(timer);
        resolve();
      };
      if (ms !== undefined) timer = setTimeout(() => { G.waiter = null; resolve(); }, ms);
    });
  };
  // Resolves once the program waits for input with nothing queued (tests).
  G.idle = () => new Promise(resolve => {
    const check = () => (G.waiter && !G.queue.length) || G.ended ? resolve() : setTimeout(check, 5);
    check();
  });

  // ---- the desk and the windows --------------------------------------------
  const desk = () => document.getElementById('desk');
  G.screenWidth = () => (G.headlessText ? 1024 : desk().clientWidth);
  G.screenHeight = () => (G.headlessText ? 703 : desk().clientHeight);

  function el(tag, cls, parent) {
    const e = document.createElement(tag);
    if (cls) e.className = cls;
    if (parent) parent.appendChild(e);
    return e;
  }

  function keyCode(e) {
    switch (e.key) {
      case 'ArrowUp': return 256;
      case 'ArrowDown': return 257;
      case 'ArrowLeft': return 258;
      case 'ArrowRight': return 259;
      case 'Backspace': return 8;
      case 'Tab': return 9;
      case 'Enter': return 13;
      case 'Escape': return 27;
    }
    if (e.ctrlKey || e.metaKey || e.altKey || e.key.length !== 1) return -1;
    const c = e.key.codePointAt(0);
    return c < 256 ? c : -1;
  }

  function dragByTitle(frame, bar) {
    bar.addEventListener('pointerdown', e => {
      if (e.target !== bar && e.target.parentNode !== bar) return;
      const sx = e.clientX - frame.offsetLeft, sy = e.clientY - frame.offsetTop;
      const move = m => {
        frame.style.left = Math.max(0, m.clientX - sx) + 'px';
        frame.style.top = Math.max(0, m.clientY - sy) + 'px';
      };
      const up = () => {
        document.removeEventListener('pointermove', move);
        document.removeEventListener('pointerup', up);
      };
      document.addEventListener('pointermove', move);
      document.addEventListener('pointerup', up);
    });
  }

  function mouseInput(win, rec) {
    const c = rec.canvas;
    const pos = e => [Math.floor(e.offsetX), Math.floor(e.offsetY)];
    const buttons = e => ({0: 1, 2: 2, 1: 3})[e.button] || 0;
    c.addEventListener('pointermove', e => {
      const [x, y] = pos(e);
      rec.last = [x, y];
      push(win, EV.move, x, y);
    });
    c.addEventListener('pointerdown', e => {
      const b = buttons(e);
      if (!b) return;
      e.preventDefault();
      c.setPointerCapture(e.pointerId);
      rec.client.focus({preventScroll: true});
      G.closeMenus();
      const [x, y] = pos(e);
      if (!rec.last || rec.last[0] !== x || rec.last[1] !== y) push(win, EV.move, x, y);
      rec.last = [x, y];
      const double = e.detail >= 2 && !(rec.flags & WF_REQUESTER) ? 4 : 0;
      push(win, EV.down, b + double + (e.shiftKey ? 8 : 0));
    });
    c.addEventListener('pointerup', e => {
      const b = buttons(e);
      if (!b) return;
      const [x, y] = pos(e);
      if (!rec.last || rec.last[0] !== x || rec.last[1] !== y) push(win, EV.move, x, y);
      rec.last = [x, y];
      push(win, EV.up, b + (e.shiftKey ? 8 : 0));
    });
    c.addEventListener('contextmenu', e => e.preventDefault());
  }

  // Keys of the window itself (the canvas has the focus, or a button).
  // In a requester Return and Escape left by a button go to the program,
  // which presses the default button or cancels.
  function keyInput(win, rec) {
    rec.client.addEventListener('keydown', e => {
      if (e.target.tagName === 'INPUT' && e.target.type === 'text') return;
      const code = keyCode(e);
      if (code < 0) return;
      const onButton = e.target !== rec.client;
      const requesterKey = (rec.flags & WF_REQUESTER) && (code === 13 || code === 27);
      if (onButton && !requesterKey) return;
      e.preventDefault();
      G.closeMenus();
      push(win, EV.key, code);
    });
  }

  G.createWindow = (win, name, title, flags) => {
    const frame = el('div', 'gwin');
    frame.dataset.name = name;
    frame.style.display = 'none';
    const bar = el('div', 'gtitle', frame);
    const text = el('span', 'gtitletext', bar);
    text.textContent = title;
    const requester = flags & WF_REQUESTER;
    if (!requester || (flags & WF_MODELESS)) {
      const close = el('button', 'gclose', bar);
      close.textContent = '\u00d7';
      close.title = 'Close';
      close.tabIndex = -1;
      close.addEventListener('click', () => push(win, EV.close));
    }
    const menubar = el('div', 'gmenubar', frame);
    const client = el('div', 'gclient', frame);
    client.tabIndex = 0;
    const canvas = el('canvas', 'gcanvas', client);
    const rec = {frame, title: text, menubar, client, canvas, ctx: canvas.getContext('2d'), flags,
                 controls: new Map(), menus: new Map(), timer: 0, last: null, image: null};
    G.windows.set(win, rec);
    if (!G.firstWindow) G.firstWindow = win;
    dragByTitle(frame, bar);
    mouseInput(win, rec);
    keyInput(win, rec);
    frame.addEventListener('pointerdown', () => { frame.style.zIndex = ++G.topZ; });
    desk().appendChild(frame);
  };

  G.destroyWindow = win => {
    const rec = G.windows.get(win);
    if (!rec) return;
    if (rec.timer) clearInterval(rec.timer);
    rec.frame.remove();
    G.windows.delete(win);
    G.queue = G.queue.filter(e => e.win !== win);
  };

  G.showWindow = (win, x, y, w, h, background) => {
    const rec = G.windows.get(win);
    if (!rec) return;
    rec.canvas.width = w;
    rec.canvas.height = h;
    // One framebuffer pixel a CSS pixel: at a whole device pixel ratio the
    // browser shows each as an exact block (image-rendering: pixelated).
    rec.canvas.style.width = w + 'px';
    rec.canvas.style.height = h + 'px';
    rec.client.style.width = w + 'px';
    rec.client.style.height = h + 'px';
    rec.client.style.background = css(background);
    rec.menubar.style.display = rec.menus.size ? '' : 'none';
    rec.frame.style.left = x + 'px';
    rec.frame.style.top = y + 'px';
    rec.frame.style.display = '';
    rec.frame.style.zIndex = ++G.topZ;
    if (win === G.firstWindow || (rec.flags & WF_REQUESTER)) rec.client.focus({preventScroll: true});
  };

  G.hideWindow = win => {
    const rec = G.windows.get(win);
    if (!rec) return;
    if (rec.timer) clearInterval(rec.timer);
    rec.timer = 0;
    rec.frame.style.display = 'none';
    G.queue = G.queue.filter(e => e.win !== win);
    const first = G.windows.get(G.firstWindow);
    if (first && rec.frame.contains(document.activeElement)) first.client.focus({preventScroll: true});
  };

  G.raiseWindow = win => {
    const rec = G.windows.get(win);
    if (!rec) return;
    rec.frame.style.display = '';
    rec.frame.style.zIndex = ++G.topZ;
    rec.client.focus({preventScroll: true});
  };

  G.setTitle = (win, title) => {
    const rec = G.windows.get(win);
    if (rec) rec.title.textContent = title;
    if (win === G.firstWindow) document.title = title;
  };

  G.startTimer = (win, ms) => {
    const rec = G.windows.get(win);
    if (!rec) return;
    if (rec.timer) clearInterval(rec.timer);
    rec.timer = setInterval(() => push(win, EV.timer), ms);
  };

  // ---- pixels --------------------------------------------------------------
  function css(pixel) { return '#' + ((pixel >>> 0) & 0xffffff).toString(16).padStart(6, '0'); }

  G.present = (win, fb, fbw, left, top, right, bottom) => {
    const rec = G.windows.get(win);
    if (!rec) return;
    const w = right - left, h = bottom - top;
    let img = rec.image;
    if (!img || img.width !== w || img.height !== h) img = rec.image = rec.ctx.createImageData(w, h);
    const d = img.data, px = HEAPU32, base = fb >> 2;
    let i = 0;
    for (let y = top; y < bottom; ++y) {
      let p = base + y * fbw + left;
      for (let x = 0; x < w; ++x, ++p, i += 4) {
        const v = px[p];
        d[i] = (v >>> 16) & 255;
        d[i + 1] = (v >>> 8) & 255;
        d[i + 2] = v & 255;
        d[i + 3] = 255;
      }
    }
    rec.ctx.putImageData(img, left, top);
  };

  const scratch = document.createElement('canvas').getContext('2d', {willReadFrequently: true});
  const FIXED_FONT = '11px "DejaVu Sans Mono", "Liberation Mono", monospace';
  const PROP_FONT = '11px "DejaVu Sans", "Liberation Sans", Arial, sans-serif';

  G.textWidth = text => {
    if (G.headlessText) return new TextEncoder().encode(text).length * CELL_W;
    scratch.font = PROP_FONT;
    return Math.ceil(scratch.measureText(text).width);
  };

  // Draws opaque text into the framebuffer: the cell box (from the baseline
  // up by BASELINE, CHAR_H high) takes the background, the glyphs the
  // foreground. Returns the advance in pixels.
  G.drawText = (win, fb, fbw, fbh, x, y, text, len, fixed, fg, bg) => {
    if (G.headlessText) return len * CELL_W;
    const chars = Array.from(text);
    scratch.font = fixed ? FIXED_FONT : PROP_FONT;
    const advance = fixed ? chars.length * CELL_W : Math.ceil(scratch.measureText(text).width);
    const top = y - BASELINE;
    const x0 = Math.max(0, x), y0 = Math.max(0, top);
    const x1 = Math.min(fbw, x + advance), y1 = Math.min(fbh, top + CHAR_H);
    if (x1 <= x0 || y1 <= y0) return advance;
    const sc = scratch.canvas;
    if (sc.width < advance || sc.height < CHAR_H) {
      sc.width = Math.max(sc.width, advance);
      sc.height = Math.max(sc.height, CHAR_H);
    }
    scratch.font = fixed ? FIXED_FONT : PROP_FONT;
    scratch.textBaseline = 'alphabetic';
    scratch.fillStyle = css(bg);
    scratch.fillRect(0, 0, advance, CHAR_H);
    scratch.fillStyle = css(fg);
    if (fixed) chars.forEach((c, i) => scratch.fillText(c, i * CELL_W, BASELINE));
    else scratch.fillText(text, 0, BASELINE);
    const d = scratch.getImageData(x0 - x, y0 - top, x1 - x0, y1 - y0).data;
    const px = HEAPU32, base = fb >> 2;
    let i = 0;
    for (let r = y0; r < y1; ++r)
      for (let c = x0; c < x1; ++c, i += 4)
        px[base + r * fbw + c] = (0xff000000 | (d[i] << 16) | (d[i + 1] << 8) | d[i + 2]) >>> 0;
    return advance;
  };

  // ---- controls ------------------------------------------------------------
  G.createControl = (win, id, kind, flags, x, y, width, height, label, checked) => {
    const rec = G.windows.get(win);
    if (!rec) return;
    let c, box = null;
    if (kind === GK_INPUT) {
      c = el('input', 'gfield', rec.client);
      c.type = 'text';
      c.maxLength = 57;
      c.spellcheck = false;
      c.addEventListener('focus', () => { push(win, EV.text, id, 0, c.value); c.select(); });
      c.addEventListener('blur', () => push(win, EV.text, id, 0, c.value));
      c.addEventListener('input', () => push(win, EV.text, id, 0, c.value));
      c.addEventListener('keydown', e => {
        if (e.key === 'Enter') {
          e.preventDefault();
          push(win, EV.textDone, id);
        } else if (e.key === 'Escape' && (rec.flags & WF_REQUESTER)) {
          e.preventDefault();
          push(win, EV.key, 27);
        }
      });
      box = c;
    } else if (flags & (GF_TOGGLE | GF_RADIO)) {
      box = el('label', 'gcheck', rec.client);
      c = el('input', '', box);
      c.type = flags & GF_RADIO ? 'radio' : 'checkbox';
      c.checked = !!checked;
      el('span', '', box).textContent = label;
      c.addEventListener('click', () => {
        push(win, EV.gadget, id, c.checked ? 1 : 0);
        rec.client.focus({preventScroll: true});
      });
    } else {
      box = c = el('button', 'gbutton', rec.client);
      c.type = 'button';
      c.textContent = label;
      c.addEventListener('click', () => {
        push(win, EV.gadget, id, 0);
        rec.client.focus({preventScroll: true});
      });
    }
    c.dataset.gadget = id;
    box.style.left = x + 'px';
    box.style.top = y + 'px';
    box.style.width = width + 'px';
    box.style.height = height + 'px';
    rec.controls.set(id, {box, c});
  };

  G.updateControl = (win, id, text, checked) => {
    const k = G.windows.get(win)?.controls.get(id);
    if (!k) return;
    if (k.c.type === 'text') {
      k.c.value = text;
      k.c.setSelectionRange(0, 0);
    } else if (k.c.type === 'checkbox' || k.c.type === 'radio') {
      k.c.checked = !!checked;
    }
  };

  G.destroyControl = (win, id) => {
    const rec = G.windows.get(win), k = rec?.controls.get(id);
    if (!k) return;
    k.box.remove();
    rec.controls.delete(id);
  };

  G.focusControl = (win, id) => {
    const k = G.windows.get(win)?.controls.get(id);
    if (!k) return;
    k.c.focus({preventScroll: true});
    if (k.c.type === 'text') k.c.select();
  };

  // ---- menus ---------------------------------------------------------------
  let openMenu = null;
  G.closeMenus = () => {
    if (openMenu) openMenu.list.style.display = 'none';
    if (openMenu) openMenu.title.classList.remove('open');
    openMenu = null;
  };
  function showMenu(m) {
    G.closeMenus();
    m.list.style.display = '';
    m.title.classList.add('open');
    openMenu = m;
  }
  document.addEventListener('pointerdown', e => {
    if (openMenu && !openMenu.list.contains(e.target) && e.target !== openMenu.title) G.closeMenus();
  });
  document.addEventListener('keydown', e => {
    if (e.key === 'Escape' && openMenu) {
      G.closeMenus();
      e.stopPropagation();
      e.preventDefault();
    }
  }, true);

  G.attachMenu = (win, menu, title) => {
    const rec = G.windows.get(win);
    if (!rec) return;
    const t = el('span', 'gmenutitle', rec.menubar);
    t.textContent = title;
    const list = el('div', 'gmenulist', rec.menubar);
    list.style.display = 'none';
    const m = {title: t, list, items: new Map()};
    rec.menus.set(menu, m);
    rec.menubar.style.display = '';
    t.addEventListener('pointerdown', e => {
      e.preventDefault();
      if (openMenu === m) G.closeMenus();
      else {
        list.style.left = t.offsetLeft + 'px';
        showMenu(m);
      }
    });
    t.addEventListener('pointerenter', () => {
      if (openMenu && openMenu !== m) {
        list.style.left = t.offsetLeft + 'px';
        showMenu(m);
      }
    });
  };

  G.menuItem = (win, menu, item, label, flags) => {
    const m = G.windows.get(win)?.menus.get(menu);
    if (!m) return;
    if (label === '-' && (flags & MF_NOTENABLED)) {
      el('div', 'gseparator', m.list);
      return;
    }
    const it = el('div', 'gitem', m.list);
    it.textContent = label;
    it.dataset.item = item;
    if (flags & MF_NOTENABLED) it.classList.add('disabled');
    if ((flags & MF_TOGGLE) && (flags & MF_CHECKED)) it.classList.add('checked');
    m.items.set(item, it);
    it.addEventListener('pointerup', () => {
      if (it.classList.contains('disabled')) return;
      G.closeMenus();
      push(win, EV.menu, menu, item);
    });
  };

  G.checkItem = (win, menu, item, checked) => {
    const it = G.windows.get(win)?.menus.get(menu)?.items.get(item);
    if (it) it.classList.toggle('checked', !!checked);
  };

  // Relabels an item and greys it or not (the core's record decides).
  G.setItem = (win, menu, item, label, flags) => {
    const it = G.windows.get(win)?.menus.get(menu)?.items.get(item);
    if (!it) return;
    it.textContent = label;
    it.classList.toggle('disabled', !!(flags & MF_NOTENABLED));
  };

  // Where the user dragged a frame: its left (axis 0) or top (axis 1) on the
  // desk; NO_FRAME when there is no such frame.
  const NO_FRAME = -100000;
  const framePlace = (frame, axis) => (frame ? (axis ? frame.offsetTop : frame.offsetLeft) : NO_FRAME);
  G.windowPlace = (win, axis) => framePlace(G.windows.get(win)?.frame, axis);
  G.consolePlace = axis => framePlace(console_?.frame, axis);

  // ---- the console ---------------------------------------------------------
  let console_ = null;
  G.openConsole = (x, y, w, h, keep) => {
    const frame = el('div', 'gwin gconsole');
    const bar = el('div', 'gtitle', frame);
    el('span', 'gtitletext', bar).textContent = 'Console';
    const close = el('button', 'gclose', bar);
    close.textContent = '\u00d7';
    close.tabIndex = -1;
    close.addEventListener('click', () => { frame.style.display = 'none'; });
    const text = el('pre', 'gconsoletext', frame);
    text.style.width = Math.max(80, w - 8) + 'px';
    text.style.height = Math.max(40, h - 28) + 'px';
    frame.style.left = x + 'px';
    frame.style.top = y + 'px';
    frame.style.zIndex = ++G.topZ;
    frame.addEventListener('pointerdown', () => { frame.style.zIndex = ++G.topZ; });
    dragByTitle(frame, bar);
    desk().appendChild(frame);
    console_ = {frame, text, keep, lines: 0};
  };
  G.closeConsole = () => {
    if (console_) console_.frame.remove();
    console_ = null;
  };
  G.consoleWrite = s => {
    if (!console_) return;
    s = s.replace(/\r/g, '');
    console_.frame.style.display = '';
    console_.text.append(s);
    console_.lines += (s.match(/\n/g) || []).length;
    if (console_.lines > console_.keep + 500) {
      const all = console_.text.textContent.split('\n');
      console_.text.textContent = all.slice(all.length - console_.keep - 1).join('\n');
      console_.lines = console_.keep;
    }
    console_.text.scrollTop = console_.text.scrollHeight;
  };
  G.consoleText = () => (console_ ? console_.text.textContent : '');
  G.showConsole = () => {
    if (!console_) return;
    console_.frame.style.display = '';
    console_.frame.style.zIndex = ++G.topZ;
  };

  // ---- dialogs of the page (the program waits on their Promise) ------------
  // A box over a shade that takes every click: the program is suspended
  // until the box answers. Escape cancels, Return takes the default.
  function dialog(title, build) {
    return new Promise(resolve => {
      const shade = el('div', 'gshade', document.body);
      const box = el('div', 'gdialog', shade);
      el('div', 'gtitle', box).textContent = title;
      const body = el('div', 'gdialogbody', box);
      const buttons = el('div', 'gdialogbuttons', box);
      const done = value => {
        shade.remove();
        const first = G.windows.get(G.firstWindow);
        resolve(value);
        if (first) setTimeout(() => first.client.focus({preventScroll: true}), 0);
      };
      const button = (label, value) => {
        const b = el('button', 'gbutton', buttons);
        b.type = 'button';
        b.textContent = label;
        b.addEventListener('click', () => done(typeof value === 'function' ? value() : value));
        return b;
      };
      const keys = build(body, button, done);
      box.addEventListener('keydown', e => {
        if (e.key === 'Escape') {
          e.preventDefault();
          done(keys.cancel);
        } else if (e.key === 'Enter' && keys.accept) {
          e.preventDefault();
          const v = keys.accept();
          if (v !== undefined) done(v);
        }
      });
      (keys.focus || box.querySelector('button')).focus();
    });
  }

  G.messageBox = text => dialog('Message', (body, button) => {
    el('p', 'gmessage', body).textContent = text;
    const ok = button('OK', true);
    return {cancel: true, accept: () => true, focus: ok};
  });

  G.colorRequester = () => dialog('Colour', (body, button) => {
    const pick = el('input', '', body);
    pick.type = 'color';
    pick.value = '#000000';
    const value = () => parseInt(pick.value.slice(1), 16);
    button('OK', value);
    button('Cancel', -1);
    return {cancel: -1, accept: value, focus: pick};
  });

  // "*.nff;*.NFF\n*.obj" -> [[".nff", ".NFF"], [".obj"]]; "*" names none.
  function extensions(pattern) {
    return pattern.split('\n').map(line => line.split(';').map(p => p.trim())
      .filter(p => p.startsWith('*.') && !p.slice(2).includes('*')).map(p => p.slice(1)));
  }

  function fileStamp(path) {
    try {
      const st = FS.stat(path);
      return st.mtime.getTime() + ':' + st.size;
    } catch (e) {
      return null;
    }
  }

  // Copies the user's files into the program's folder; the path of the one
  // the requester wants (the first with one of its extensions, else the
  // first), or null when nothing could be read.
  async function takeFiles(list, pattern) {
    const files = Array.from(list || []);
    if (!files.length) return null;
    const wanted = extensions(pattern).flat().map(e => e.toLowerCase());
    let chosen = null;
    for (const f of files) {
      const name = f.name.replace(/[\/\\]/g, '_');
      FS.writeFile(FILES + '/' + name, new Uint8Array(await f.arrayBuffer()));
      G.known.set(name, fileStamp(FILES + '/' + name));
      const fits = !wanted.length || wanted.some(e => name.toLowerCase().endsWith(e));
      if (!chosen && fits) chosen = FILES + '/' + name;
    }
    return chosen || FILES + '/' + files[0].name.replace(/[\/\\]/g, '_');
  }

  G.fileRequester = (title, pattern, description, save) => dialog(title || (save ? 'Save' : 'Open'),
    (body, button, done) => save ? saveBody(body, button, pattern, description)
                                 : openBody(body, button, done, pattern, description));

  function openBody(body, button, done, pattern, description) {
    el('p', '', body).textContent = 'Choose a file, or drop it here (' + description.split('\n').join(', ') + ').';
    const input = el('input', 'gfileinput', body);
    input.type = 'file';
    input.multiple = true;
    const exts = extensions(pattern).flat();
    if (exts.length) input.accept = exts.join(',');
    input.addEventListener('change', async () => done(await takeFiles(input.files, pattern)));
    body.addEventListener('dragover', e => e.preventDefault());
    body.addEventListener('drop', async e => {
      e.preventDefault();
      done(await takeFiles(e.dataTransfer.files, pattern));
    });
    G.dropTarget = async files => done(await takeFiles(files, pattern));
    button('Cancel', null);
    return {cancel: null, focus: input};
  }

  function saveBody(body, button, pattern, description) {
    el('p', '', body).textContent = 'The file downloads under this name:';
    const name = el('input', 'gsavename', body);
    name.type = 'text';
    name.spellcheck = false;
    const descs = description.split('\n'), exts = extensions(pattern);
    let kind = null;
    if (descs.length > 1) {
      kind = el('select', '', body);
      descs.forEach((d, i) => {
        const o = el('option', '', kind);
        o.textContent = d;
        o.value = i;
      });
    }
    const value = () => {
      let n = name.value.trim().replace(/[\/\\]/g, '_');
      if (!n) return undefined;
      const ext = exts[kind ? +kind.value : 0]?.[0];
      if (kind && ext && !/\.[^.]*$/.test(n)) n += ext;
      return FILES + '/' + n;
    };
    button('Save', () => value() ?? null);
    button('Cancel', null);
    return {cancel: null, accept: value, focus: name};
  }

  // Files dropped on the page go to an open file requester.
  document.addEventListener('dragover', e => e.preventDefault());
  document.addEventListener('drop', e => {
    e.preventDefault();
    if (G.dropTarget && document.querySelector('.gshade')) G.dropTarget(e.dataTransfer.files);
  });

  // ---- files: downloads and the options' storage ---------------------------
  function download(name, bytes) {
    G.downloads.push({name, bytes});
    const url = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    const a = el('a', '', document.body);
    a.href = url;
    a.download = name;
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  G.syncFiles = () => {
    for (const name of FS.readdir(FILES)) {
      const path = FILES + '/' + name;
      if (name === '.' || name === '..' || !FS.isFile(FS.stat(path).mode)) continue;
      const stamp = fileStamp(path);
      if (G.known.get(name) === stamp) continue;
      G.known.set(name, stamp);
      download(name, FS.readFile(path));
    }
    const stamp = fileStamp(OPTIONS_PATH);
    if (stamp && G.known.get(OPTIONS_PATH) !== stamp) {
      G.known.set(OPTIONS_PATH, stamp);
      try {
        localStorage.setItem(OPTIONS_KEY, FS.readFile(OPTIONS_PATH, {encoding: 'utf8'}));
      } catch (e) {
        console.warn('The options could not be kept in this browser: ' + e);
      }
    }
  };

  // Before the program starts: its folders, and the options saved earlier.
  function prepareFiles() {
    FS.mkdirTree(FILES);
    FS.mkdirTree(OPTIONS_PATH.replace(/\/[^/]*$/, ''));
    let saved = null;
    try {
      saved = localStorage.getItem(OPTIONS_KEY);
    } catch (e) {
      saved = null;
    }
    if (saved !== null) {
      FS.writeFile(OPTIONS_PATH, saved);
      G.known.set(OPTIONS_PATH, fileStamp(OPTIONS_PATH));
    }
  }

  G.ended = false;
  G.programEnded = code => {
    G.ended = true;
    const note = document.getElementById('ended');
    if (note) note.style.display = '';
    console.log('Gimblet ended with status ' + code);
  };

  // The Emscripten module's settings.
  G.module = () => ({
    preRun: [prepareFiles],
    // One user owns every file of the page: permission bits (new files get
    // none in this file system) must not stop the program or the page.
    onRuntimeInitialized: () => { FS.ignorePermissions = true; },
    print: text => console.log(text),
    printErr: text => console.warn(text),
  });

  return G;
})();
