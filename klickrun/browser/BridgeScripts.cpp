/*
 * Builds, as strings, the JavaScript programs the browser side runs in pages. Most go through
 * isolated, which prepends the K helpers (plus the pointer helpers for programs that aim a click)
 * and calls the body with its arguments as a JSON array. The result comes back as an envelope
 * holding either value or error. runInPageWorld, isPageFunction, the activity monitor, its reading
 * and completionPoll are built without K. The monitor installs a read function under a document
 * property that activityReading then calls in each frame.
 */
#include "klickrun/browser/BridgeScripts.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace klickrun::bridge_scripts {
namespace {

// Helpers shared by the isolated-world programs. A frame is looked up as the
// window's frames collection item of that name, then as the iframe/frame
// element with that name or id, then as a position; a document of another
// origin cannot be read and is reported, not skipped.
const char* const kHelpers = R"JS(
var K = {
  fail: function (message) {
    var error = new Error(message);
    error.bridge = message;
    throw error;
  },
  isInteger: function (text) { return /^\s*[+-]?\d+\s*$/.test(text); },
  attribute: function (element, name) {
    var value = element.getAttribute(name);
    return value === null ? '' : value;
  },
  // A property when the element has it as a text, else its attribute: a form
  // field named "action" or "id" would otherwise stand in for the form's own.
  textProperty: function (element, name) {
    var value = element[name];
    return typeof value === 'string' ? value : K.attribute(element, name);
  },
  // Every element in source order, each open shadow root's content right
  // after its host (nested roots too), so components' forms and fields are
  // addressed as if they stood in the document. Closed roots stay closed.
  // Without open roots the answer is the live collection itself, not an array.
  allOf: function (root) {
    var own = root.getElementsByTagName ? root.getElementsByTagName('*') : root.querySelectorAll('*');
    var all = null;
    for (var i = 0; i < own.length; ++i) {
      var shadow = own[i].shadowRoot;
      if (!shadow) {
        if (all) all.push(own[i]);
        continue;
      }
      if (!all) all = Array.prototype.slice.call(own, 0, i);
      all.push(own[i]);
      var inside = K.allOf(shadow);
      for (var j = 0; j < inside.length; ++j) all.push(inside[j]);
    }
    return all || own;
  },
  isHtml: function (element, localName) {
    return element.localName === localName && element.namespaceURI === 'http://www.w3.org/1999/xhtml';
  },
  inShadowTree: function (element) {
    return element.getRootNode() !== element.ownerDocument;
  },
  // The document's forms, the ones inside open shadow roots in their place.
  formsOf: function (doc) {
    var all = K.allOf(doc);
    if (!Array.isArray(all)) return doc.forms;
    var forms = [], shadowed = false;
    for (var i = 0; i < all.length; ++i) {
      if (!K.isHtml(all[i], 'form')) continue;
      forms.push(all[i]);
      if (K.inShadowTree(all[i])) shadowed = true;
    }
    return shadowed ? forms : doc.forms;
  },
  // The iframe and frame elements of the top document when some stand in a
  // shadow root (the window's frames collection leaves those out), else null.
  shadowedFrameHolders: function () {
    var all = K.allOf(document);
    if (!Array.isArray(all)) return null;
    var holders = [], shadowed = false;
    for (var i = 0; i < all.length; ++i) {
      if (!K.isHtml(all[i], 'iframe') && !K.isHtml(all[i], 'frame')) continue;
      holders.push(all[i]);
      if (K.inShadowTree(all[i])) shadowed = true;
    }
    return shadowed ? holders : null;
  },
  isChildWindow: function (candidate) {
    for (var i = 0; i < window.frames.length; ++i)
      if (window.frames[i] === candidate) return true;
    return false;
  },
  frameWindow: function (frame) {
    var named = null;
    try { named = window.frames[frame]; } catch (e) {}
    if (named && K.isChildWindow(named)) return named;
    var shadowed = K.shadowedFrameHolders();
    var holders = shadowed || document.querySelectorAll('iframe, frame');
    for (var i = 0; i < holders.length; ++i)
      if (holders[i].getAttribute('name') === frame || holders[i].getAttribute('id') === frame)
        return holders[i].contentWindow;
    if (K.isInteger(frame)) {
      var position = parseInt(frame, 10);
      if (shadowed) return position >= 0 && position < shadowed.length ? shadowed[position].contentWindow : null;
      if (position >= 0 && position < window.frames.length) return window.frames[position];
    }
    return null;
  },
  // null when the frame is missing and `missingIsNull`, for callers that wait for it.
  targetDocument: function (frame, missingIsNull) {
    if (frame === '') return document;
    var win = K.frameWindow(frame);
    if (!win && missingIsNull) return null;
    if (!win) K.fail('the page has no frame "' + frame + '"');
    var doc = null;
    try { doc = win.document; } catch (e) {}
    if (!doc) K.fail('the frame "' + frame + '" belongs to another origin and cannot be read');
    return doc;
  },
  findForm: function (doc, form) {
    var forms = K.formsOf(doc);
    if (K.isInteger(form)) {
      var byPosition = forms[parseInt(form, 10)];
      if (byPosition) return byPosition;
    }
    for (var i = 0; i < forms.length; ++i) {
      var candidate = forms[i];
      if (candidate.getAttribute('name') === form || candidate.getAttribute('id') === form)
        return candidate;
    }
    return null;
  },
  fire: function (element, type) {
    var view = element.ownerDocument.defaultView;
    var EventType = view ? view.Event : Event;
    element.dispatchEvent(new EventType(type, { bubbles: true }));
  },
  // The control actions. Events are dispatched rather than handlers called:
  // this world does not see the page's functions, the page's listeners do
  // see the events. True means a file field, which takes its text only
  // through the clipboard.
  applyAction: function (element, value, formAddressing) {
    var word = value.trim().toUpperCase();
    if (word === 'ONCHANGE') { K.fire(element, 'change'); return false; }
    if (word === 'CHECKED') {
      if ('checked' in element && !element.checked) {
        element.checked = true;
        K.fire(element, 'input');
        K.fire(element, 'change');
      }
      return false;
    }
    if (word === 'SETFOCUS') { element.focus(); return false; }
    if (formAddressing ? value.toUpperCase() === 'CLICK' : word === 'CLICK') {
      element.click();
      return false;
    }
    if (String(element.type).toLowerCase() === 'file') return true;
    element.value = value;
    K.fire(element, 'input');
    K.fire(element, 'change');
    return false;
  },
  // The form's own submit method, not form.submit: a field named "submit"
  // hides it. submit() sends the form as the page's submit button would
  // without running its submit handlers.
  submitForm: function (doc, form) {
    var view = doc.defaultView;
    (view ? view.HTMLFormElement : HTMLFormElement).prototype.submit.call(form);
  },
  namedIn: function (form, name) {
    return Array.prototype.filter.call(K.allOf(form), function (element) {
      return element.getAttribute('name') === name || element.getAttribute('id') === name;
    });
  },
  // ControlSetzen on a found form and its elements of the name; answers
  // how many file fields still need the clipboard.
  applyToForm: function (doc, form, named, value) {
    if (value.toUpperCase() === 'SUBMIT') K.submitForm(doc, form);
    var files = 0;
    named.forEach(function (element) {
      try {
        if (K.applyAction(element, value, true)) ++files;
      } catch (e) {}
    });
    return files;
  },
  // Focus and a change event do no harm to an element the user cannot reach;
  // a click, a submit and a value wait until it can be used.
  needsUsable: function (value) {
    var word = value.trim().toUpperCase();
    return word !== 'ONCHANGE' && word !== 'SETFOCUS';
  },
  // Disabled (itself or by its fieldset) or not rendered (no box, or
  // invisible) is not usable. A hidden input is never shown by design.
  isUsable: function (element) {
    if (element.localName === 'input' && String(element.type).toLowerCase() === 'hidden') return true;
    var disabled = false;
    try { disabled = element.matches(':disabled'); } catch (e) { disabled = element.disabled === true; }
    if (disabled) return false;
    if (element.getClientRects().length === 0) return false;
    var view = element.ownerDocument.defaultView;
    var visibility = view ? view.getComputedStyle(element).visibility : 'visible';
    return visibility !== 'hidden' && visibility !== 'collapse';
  },
  describe: function (element, index) {
    var innerText = typeof element.innerText === 'string' ? element.innerText
                                                          : (element.textContent || '');
    var valueReadable = typeof element.value === 'string';
    return {
      index: index,
      tag: element.tagName.toUpperCase(),
      name: K.attribute(element, 'name'),
      id: K.attribute(element, 'id'),
      type: K.textProperty(element, 'type'),
      value: valueReadable ? element.value : '',
      valueReadable: valueReadable,
      innerHtml: element.innerHTML || '',
      innerText: innerText,
      outerHtml: element.outerHTML || '',
      outerText: innerText,
      href: K.textProperty(element, 'href'),
      src: K.textProperty(element, 'src'),
      action: K.textProperty(element, 'action')
    };
  }
};
)JS";

// The helpers of clicks through the input device, added to K only by the
// programs that aim at an element, so the others stay as short as before.
const char* const kPointerHelpers = R"JS(
Object.assign(K, {
  isClick: function (value, formAddressing) {
    return formAddressing ? value.toUpperCase() === 'CLICK' : value.trim().toUpperCase() === 'CLICK';
  },
  // Scrolled into the middle of its view when any part of it lies outside,
  // and then each frame that holds it into its parent's view, up to the top:
  // a frame below the fold shows its element only once the top scrolled.
  bringIntoView: function (element) {
    var rect = element.getBoundingClientRect();
    var view = element.ownerDocument.defaultView || window;
    if (!(rect.top >= 0 && rect.left >= 0 && rect.bottom <= view.innerHeight && rect.right <= view.innerWidth))
      element.scrollIntoView({ block: 'center', inline: 'center', behavior: 'instant' });
    rect = element.getBoundingClientRect();
    var x = rect.left + rect.width / 2, y = rect.top + rect.height / 2;
    for (var depth = 0; view && view.frameElement && depth < 10; ++depth) {
      var holder = view.frameElement, box = holder.getBoundingClientRect();
      var parent = holder.ownerDocument.defaultView;
      x += box.left + holder.clientLeft;
      y += box.top + holder.clientTop;
      if (!parent) return;
      if (x < 0 || y < 0 || x >= parent.innerWidth || y >= parent.innerHeight) {
        parent.scrollBy({ left: x - parent.innerWidth / 2, top: y - parent.innerHeight / 2, behavior: 'instant' });
        var moved = holder.getBoundingClientRect();
        x += moved.left - box.left;
        y += moved.top - box.top;
      }
      view = parent;
    }
  },
  contains: function (rect, point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
  },
  // Stable: the point a click would take (the centre at an earlier look)
  // stayed inside the element's box over two animation frames (or, where
  // frames are held back, 100 ms) and still is: a pulsing or slowly sliding
  // button is stable, one that runs away is not. Answers that point, in the
  // element's own document, or null. The looks are kept in this world's own
  // window, which the page cannot see.
  stablePoint: function (element, rect) {
    var looks = window.__klickrunLooks || (window.__klickrunLooks = new WeakMap());
    var seen = looks.get(element);
    if (seen && seen.stayed && K.contains(rect, seen.point)) {
      if (seen.frames >= 2 || (seen.frames === 0 && Date.now() - seen.at >= 100)) return seen.point;
      return null;
    }
    var look = { point: { x: rect.left + rect.width / 2, y: rect.top + rect.height / 2 },
                 at: Date.now(), frames: 0, stayed: true };
    looks.set(element, look);
    var view = element.ownerDocument.defaultView || window;
    var frame = function () {
      ++look.frames;
      if (!K.contains(element.getBoundingClientRect(), look.point)) look.stayed = false;
      if (look.frames < 2) view.requestAnimationFrame(frame);
    };
    view.requestAnimationFrame(frame);
    return null;
  },
  // Whether `inner` is `element` or stands inside it, across open shadow roots.
  isWithin: function (inner, element) {
    for (var node = inner; node; node = node.parentNode || node.host)
      if (node === element) return true;
    return false;
  },
  label: function (element) {
    var name = element.localName || String(element.nodeName).toLowerCase();
    if (element.id) return name + '#' + element.id;
    var classes = typeof element.className === 'string' ? element.className.trim().split(/\s+/) : [];
    return classes[0] ? name + '.' + classes[0] : name;
  },
  // What the pointer would hit at `point` of the element's document, when
  // that is not the element itself: the label of what covers it. The same
  // point, carried into each parent document on the way to the top, must
  // hit the frame that holds the element: a banner of the top page lies
  // over a frame's button as it would over its own.
  coverOf: function (element, point) {
    var hitAt = function (doc, x, y) {
      var hit = doc.elementFromPoint(x, y);
      while (hit && hit.shadowRoot) {
        var inner = hit.shadowRoot.elementFromPoint(x, y);
        if (!inner || inner === hit) break;
        hit = inner;
      }
      return hit;
    };
    var x = point.x, y = point.y, target = element;
    for (var depth = 0; target && depth < 10; ++depth) {
      var hit = hitAt(target.ownerDocument, x, y);
      if (!hit) return 'nichts';
      if (!K.isWithin(hit, target)) return K.label(hit);
      var view = target.ownerDocument.defaultView;
      var holder = view ? view.frameElement : null;
      if (!holder) return '';
      var box = holder.getBoundingClientRect();
      x += box.left + holder.clientLeft;
      y += box.top + holder.clientTop;
      target = holder;
    }
    return '';
  },
  // The point in the top window's CSS pixels: the frames' own places added.
  inTopWindow: function (element, x, y) {
    var view = element.ownerDocument.defaultView;
    while (view && view.frameElement) {
      var holder = view.frameElement, box = holder.getBoundingClientRect();
      x += box.left + holder.clientLeft;
      y += box.top + holder.clientTop;
      view = holder.ownerDocument.defaultView;
    }
    return { x: x, y: y };
  },
  // The next click's receipt: a one-shot listener on the element's window
  // and every window above it notes whether the browser's user's click (a
  // trusted event) reached the element, and else what it reached instead.
  armReceipt: function (element) {
    var previous = window.__klickrunReceipt;
    if (previous) previous.disarm();
    var receipt = { arrived: false, hit: '', removers: [] };
    receipt.disarm = function () {
      receipt.removers.forEach(function (remove) { remove(); });
      receipt.removers = [];
    };
    var note = function (event) {
      if (!event.isTrusted || receipt.arrived) return;
      var path = event.composedPath ? event.composedPath() : [event.target];
      if (path.indexOf(element) >= 0 || K.isWithin(event.target, element)) {
        receipt.arrived = true;
        receipt.disarm();
      } else if (!receipt.hit && path[0] && path[0].nodeType === 1) {
        // The release first: a click whose press and release met different
        // elements goes to what holds both.
        receipt.hit = K.label(path[0]);
      }
    };
    var view = element.ownerDocument.defaultView;
    for (var depth = 0; view && depth < 10; ++depth) {
      ['mouseup', 'click'].forEach(function (type) {
        var on = view;
        on.addEventListener(type, note, true);
        receipt.removers.push(function () { on.removeEventListener(type, note, true); });
      });
      view = view.frameElement ? view.frameElement.ownerDocument.defaultView : null;
    }
    window.__klickrunReceipt = receipt;
  },
  // Where a pointer click on the element goes, once it is in view, stable
  // (unless `settled` says it was already) and not covered there, with the
  // receipt armed for it.
  aim: function (element, settled) {
    K.bringIntoView(element);
    var rect = element.getBoundingClientRect();
    var point = { x: rect.left + rect.width / 2, y: rect.top + rect.height / 2 };
    if (!settled) {
      point = K.stablePoint(element, rect);
      if (!point) return { readiness: 'Moving' };
    }
    var cover = K.coverOf(element, point);
    if (cover) return { readiness: 'Covered', cover: cover };
    K.armReceipt(element);
    var top = K.inTopWindow(element, point.x, point.y);
    return { readiness: 'Ready', x: top.x, y: top.y };
  },
  // Every element must be reachable before any is clicked; one element's
  // point comes with the answer.
  aimAll: function (elements) {
    var last = null;
    for (var i = 0; i < elements.length; ++i) {
      last = K.aim(elements[i], false);
      if (last.readiness !== 'Ready') return last;
    }
    var answer = { readiness: 'Ready', clicks: elements.length };
    if (elements.length === 1) answer.point = { x: last.x, y: last.y };
    return answer;
  }
});
)JS";

// Compact JSON of the arguments, which a JavaScript parser reads as an array literal, so the
// values reach the program as data: {"a", 2} gives ["a",2].
QString json(const QJsonArray& arguments) {
    return QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact));
}

// An isolated-world program: `body` is a function (K, args) whose result
// becomes the envelope's value.
QString isolated(const QString& body, const QJsonArray& arguments = {}, bool aims = false) {
    // The pointer helpers extend K with Object.assign, so they must follow kHelpers, which
    // declares K.
    const QString helpers =
        QString::fromUtf8(kHelpers) + (aims ? QString::fromUtf8(kPointerHelpers) : QString());
    // The multi-argument arg fills all three markers in one pass, so a % sequence inside the
    // helpers or body is not replaced again. An error thrown by K.fail comes back as its bridge
    // message alone; any other exception comes back as its String form. scrollBy(0, 120) ends in
    // (...)([0,120]).
    return QStringLiteral(
               "(function (args) {\n%1\ntry { return { value: (%2)(K, args) }; }\n"
               "catch (e) { return { error: (e && e.bridge) ? e.bridge : String(e) }; }\n"
               "})(%3)")
        .arg(helpers, body, json(arguments));
}

} // namespace

// True only when a body exists and its markup is not empty; a page that has no body yet answers
// false.
QString hasBodyContent() {
    return isolated("function () { return !!(document.body && document.body.innerHTML !== ''); }");
}

// The document's domain, or an empty text when it has none.
QString domain() {
    return isolated("function () { return document.domain || ''; }");
}

// The body's markup, or an empty text while there is no body.
QString bodyInnerHtml() {
    return isolated("function () { return document.body ? document.body.innerHTML : ''; }");
}

// Scrolls the top window by the given pixel offsets and answers true; (0, 120) scrolls 120 px
// down.
QString scrollBy(int dx, int dy) {
    return isolated("function (K, a) { window.scrollBy(a[0], a[1]); return true; }", {dx, dy});
}

// Applies value to every element of the form whose name or id is element, open shadow content
// included. When value is SUBMIT, the form is submitted first. A missing form answers found false.
// A missing frame, or one of another origin, comes back as an error envelope. files counts the
// file fields that still need their text through the clipboard. An element whose action throws is
// skipped without being counted.
QString setFormElements(const QString& frame, const QString& form, const QString& element,
                        const QString& value) {
    // findForm tries a numeric form argument as a position first, with "0" as the first form, and
    // only then as a name or id. A form named "2" is therefore found by name only when the
    // document has fewer than three forms.
    return isolated(R"JS(function (K, a) {
  var doc = K.targetDocument(a[0]);
  var form = K.findForm(doc, a[1]);
  if (!form) return { found: false, files: 0 };
  return { found: true, files: K.applyToForm(doc, form, K.namedIn(form, a[2]), a[3]) };
})JS",
                    {frame, form, element, value});
}

// Addresses the element by its position in allOf order, which is source order with open shadow
// content right after its host. A negative index, one past the end, or an action that throws
// answers found false. file is true for a file field, which takes its text only through the
// clipboard.
QString setIndexedElement(const QString& frame, int index, const QString& value) {
    // Here CLICK is matched after trimming. With form addressing, applyAction compares the
    // untrimmed value, so " click " clicks an indexed element but is written as the value of a
    // form field.
    return isolated(R"JS(function (K, a) {
  var doc = K.targetDocument(a[0]);
  var element = a[1] >= 0 ? K.allOf(doc)[a[1]] : null;
  if (!element) return { found: false, file: false };
  try {
    return { found: true, file: K.applyAction(element, a[2], false) };
  } catch (e) {
    return { found: false, file: false };
  }
})JS",
                    {frame, index, value});
}

// One poll of a wait. It answers the first thing still lacking, in this order: NoFrame, NoForm,
// NoElement, NotUsable. Only when all are present does it act. A frame of another origin still
// comes back as an error, not NoFrame. With pointer set and a CLICK value it applies nothing
// itself and returns aimAll's answer instead. That answer is Moving, Covered, or Ready with the
// click count and, for a single element, its point in the top window.
QString setFormElementsWhenReady(const QString& frame, const QString& form, const QString& element,
                                 const QString& value, bool pointer) {
    // needsUsable exempts ONCHANGE and SETFOCUS, so those act even on a disabled or hidden
    // element. For the others every named element must be usable: one disabled radio button out of
    // two holds back a CLICK. Without settled, the first look answers Moving. Ready comes only
    // once the centre stayed inside the box for two animation frames, or 100 ms when no frame ran.
    return isolated(R"JS(function (K, a) {
  var doc = K.targetDocument(a[0], true);
  if (!doc) return { readiness: 'NoFrame' };
  var form = K.findForm(doc, a[1]);
  if (!form) return { readiness: 'NoForm' };
  var named = K.namedIn(form, a[2]);
  if (named.length === 0) return { readiness: 'NoElement' };
  if (K.needsUsable(a[3]) && !named.every(K.isUsable)) return { readiness: 'NotUsable' };
  if (a[4] && K.isClick(a[3], true)) return K.aimAll(named);
  return { readiness: 'Ready', files: K.applyToForm(doc, form, named, a[3]) };
})JS",
                    {frame, form, element, value, pointer}, pointer);
}

// The same poll for an element addressed by its allOf position. A negative index, a position past
// the end, or an action that throws answers NoElement. The pointer path aims through aimAll with
// this one element, so a Ready answer carries its point.
QString setIndexedElementWhenReady(const QString& frame, int index, const QString& value,
                                   bool pointer) {
    // isClick without form addressing trims the value, matching the trimmed CLICK that applyAction
    // uses for indexed elements.
    return isolated(R"JS(function (K, a) {
  var doc = K.targetDocument(a[0], true);
  if (!doc) return { readiness: 'NoFrame' };
  var element = a[1] >= 0 ? K.allOf(doc)[a[1]] : null;
  if (!element) return { readiness: 'NoElement' };
  if (K.needsUsable(a[2]) && !K.isUsable(element)) return { readiness: 'NotUsable' };
  if (a[3] && K.isClick(a[2], false)) return K.aimAll([element]);
  try {
    return { readiness: 'Ready', file: K.applyAction(element, a[2], false) };
  } catch (e) {
    return { readiness: 'NoElement' };
  }
})JS",
                    {frame, index, value, pointer}, pointer);
}

// Aims at the nth element, counted from 0 in allOf order, of those in the form with that name or
// id. settled is true, so the stability wait is skipped. aim still brings the element into view
// (scrolling up to 10 holding frames), checks that nothing covers its centre in any document on
// the way to the top, and arms the click receipt. It answers that centre in top-window CSS pixels.
QString aimAtFormElement(const QString& frame, const QString& form, const QString& element,
                         int nth) {
    // A missing frame, a missing form or an nth past the end all answer NoElement; nth 2 with two
    // matching elements finds nothing.
    return isolated(R"JS(function (K, a) {
  var doc = K.targetDocument(a[0], true);
  var form = doc ? K.findForm(doc, a[1]) : null;
  var target = form ? K.namedIn(form, a[2])[a[3]] : null;
  return target ? K.aim(target, true) : { readiness: 'NoElement' };
})JS",
                    {frame, form, element, nth}, true);
}

// Reads the receipt that the last aim armed in this world's window. armed is false when none was
// ever armed. Otherwise arrived says whether a trusted mouseup or click reached the element. If
// none did, hit is the label of the first element one struck instead. A new aim disarms the
// previous receipt and replaces it.
QString clickReceipt() {
    return isolated(R"JS(function () {
  var receipt = window.__klickrunReceipt;
  if (!receipt) return { armed: false, arrived: false, hit: '' };
  return { armed: true, arrived: receipt.arrived, hit: receipt.hit };
})JS");
}

// The top document's element named by its number in the `all` collection, or
// by its name or id.
const char* const kTopDocumentItem =
    "K.isInteger(a[0]) ? K.allOf(document)[parseInt(a[0], 10)]"
    " : (document.getElementsByName(a[0])[0] || document.getElementById(a[0]))";

// Focuses an element of the top document, found as kTopDocumentItem describes. An item written as
// an integer, such as "3", is taken as an allOf position, so an element named "3" cannot be
// reached by name. "-1" finds nothing. Any other item is looked up by name first, then by id.
// Answers false when nothing matches.
QString focusTopDocumentItem(const QString& item) {
    // The flag is cleared before the listener is added, so a key from an earlier focus does not
    // count. The listener is removed after its first keydown.
    return isolated(QString(R"JS(function (K, a) {
  var element = %1;
  if (!element) return false;
  element.focus();
  window.klickrunKeyArrived = false;
  element.addEventListener('keydown', function () { window.klickrunKeyArrived = true; },
                           { once: true });
  return true;
})JS")
                        .arg(kTopDocumentItem),
                    {item});
}

// True only when the flag holds the boolean true set by that listener. Before any focus it is
// undefined, which answers false.
QString keyArrivedAtFocusedItem() {
    return isolated("function () { return window.klickrunKeyArrived === true; }");
}

// Whether the addressed element's first selected file has exactly that name. A File's name is the
// bare file name without a path. Answers false when the element is missing, has no file list, or
// holds no files.
QString fileFieldHolds(const QString& item, const QString& fileName) {
    return isolated(QString(R"JS(function (K, a) {
  var element = %1;
  return !!(element && element.files && element.files.length > 0 &&
            element.files[0].name === a[1]);
})JS")
                        .arg(kTopDocumentItem),
                    {item, fileName});
}

// Describes every element of the frame's document, or of the top document for an empty frame, in
// allOf order. Each carries its index in that order, the index that setIndexedElement and
// setIndexedElementWhenReady take. A missing frame, or one of another origin, gives an error
// envelope.
QString allElements(const QString& frame) {
    // valueReadable tells an empty value apart from an element that has no text value at all: a
    // div gives value '' with valueReadable false.
    return isolated(R"JS(function (K, a) {
  var all = K.allOf(K.targetDocument(a[0]));
  var described = [];
  for (var i = 0; i < all.length; ++i) described.push(K.describe(all[i], i));
  return described;
})JS",
                    {frame});
}

// Describes the form's INPUT and SELECT elements, open shadow content included; other tags,
// TEXTAREA among them, are not listed. Each index counts within the form's own allOf list, so it
// differs from the same element's index in the whole document.
QString formElements(const QString& frame, const QString& form) {
    // A missing form answers found false with an empty field list.
    return isolated(R"JS(function (K, a) {
  var form = K.findForm(K.targetDocument(a[0]), a[1]);
  if (!form) return { found: false, fields: [] };
  var all = K.allOf(form);
  var fields = [];
  for (var i = 0; i < all.length; ++i) {
    var tag = all[i].tagName.toUpperCase();
    if (tag === 'INPUT' || tag === 'SELECT') fields.push(K.describe(all[i], i));
  }
  return { found: true, fields: fields };
})JS",
                    {frame, form});
}

// Describes the element at a point of the top window's viewport, in CSS pixels. Its index is its
// allOf position in the top document, or -1 when it is not in that list.
QString elementAt(int x, int y) {
    // The descent into shadow roots stops when a root finds nothing at the point, or finds only
    // its host again.
    return isolated(R"JS(function (K, a) {
  var element = document.elementFromPoint(a[0], a[1]);
  if (!element) return { found: false };
  // Into open shadow roots, down to the element that is really there.
  while (element.shadowRoot) {
    var inner = element.shadowRoot.elementFromPoint(a[0], a[1]);
    if (!inner || inner === element) break;
    element = inner;
  }
  var index = Array.prototype.indexOf.call(K.allOf(document), element);
  return { found: true, element: K.describe(element, index) };
})JS",
                    {x, y});
}

// Runs code as a script of the page itself, without K. The code travels as a JSON string inside a
// one-element array, so it stays data until eval runs it. Answers value true on success.
// evalRefused means the page's content security policy forbids eval. Any other exception gives
// error with its text.
QString runInPageWorld(const QString& code) {
    // Indirect eval runs the code with global scope, as a script of the page:
    // its function declarations and variables land in the page's window.
    return QStringLiteral(R"JS((function (code) {
  try {
    (0, eval)(code);
    return { value: true };
  } catch (e) {
    if (e instanceof EvalError && /unsafe-eval/.test(String(e.message))) return { evalRefused: true };
    return { error: String(e) };
  }
})(%1[0]))JS")
        .arg(json({code}));
}

// Whether a dotted path names a function reachable from window: "app.start" checks
// window.app.start. The walk stops at the first undefined or null link, which answers false. A
// property getter that throws also answers false.
QString isPageFunction(const QString& name) {
    return QStringLiteral(R"JS((function (path) {
  try {
    var value = window;
    for (var i = 0; i < path.length && value !== undefined && value !== null; ++i)
      value = value[path[i]];
    return typeof value === 'function';
  } catch (e) {
    return false;
  }
})(%1))JS")
        .arg(json(QJsonArray::fromStringList(name.split('.'))));
}

// The document property the monitor is installed under and activityReading looks for. Both
// programs embed it as json of a one-element array with the brackets cut off, which leaves just
// the quoted JSON string.
QString activityMonitorProperty() {
    return QStringLiteral("__klickrunActivity");
}

// Installs a frozen read object once per document, answering [short open requests, ms since last
// counted change, navigating]. Requests open 1000 ms or more leave the count; their end still
// counts. Each fetch or XMLHttpRequest start and end counts, and each DOM mutation too, except in
// busy regions. A region changing every 500 ms counts only twice until it rests over 1 s. A link
// to another document, or a non-dialog submit, sets navigating for 1 s. It is cleared when that
// event is prevented (unless a newer note came) or on pagehide.
QString activityMonitor() {
    // Everything the monitor needs is taken before the page's own scripts
    // run, so a page that replaces Date or setTimeout later does not blind
    // it. A request's end counts as a change: the page builds its answer
    // into the document a moment later. Submit events do not leave a
    // shadow root, so each root gets the listener too.
    return QStringLiteral(R"JS((function (name) {
  'use strict';
  if (Object.prototype.hasOwnProperty.call(document, name)) return;
  var now = Date.now.bind(Date);
  var later = window.setTimeout.bind(window);
  // A request open longer than this is a long-poll, a stream or a beacon that
  // hangs: the page is usable meanwhile, so it no longer holds the settle.
  var longRequestMs = 1000;
  // A region (the element whose children, text or attributes changed) that
  // changed this often with no rest longer than busyRestMs is a ticker: a
  // clock, a countdown, live odds. Its further changes do not hold the
  // settle until it rests.
  var busyChanges = 3, busyRestMs = 1000;
  var openSince = Object.create(null), requestNumber = 0;
  var lastChange = now(), navigatingUntil = 0, noteNumber = 0, batchNumber = 0;
  var touch = function () { lastChange = now(); };
  var regions = new WeakMap();
  var regionChangeCounts = function (node, batch) {
    var at = now(), seen = regions.get(node);
    if (!seen || at - seen.last > busyRestMs) seen = { count: 0, last: at, batch: 0 };
    if (seen.batch !== batch) ++seen.count;
    seen.last = at;
    seen.batch = batch;
    regions.set(node, seen);
    return seen.count < busyChanges;
  };
  var observer = new MutationObserver(function (records) {
    var batch = ++batchNumber, counts = false;
    for (var i = 0; i < records.length; ++i) {
      var node = records[i].target;
      if (node && node.nodeType !== 1) node = node.parentNode || node;
      if (!node || regionChangeCounts(node, batch)) counts = true;
    }
    if (counts) touch();
  });
  var observe = function (root) {
    try {
      observer.observe(root, { childList: true, subtree: true, attributes: true, characterData: true });
    } catch (e) {}
  };
  var request = function () {
    var number = ++requestNumber;
    openSince[number] = now();
    touch();
    var ended = false;
    return function () {
      if (ended) return;
      ended = true;
      delete openSince[number];
      touch();
    };
  };
  var shortRequests = function () {
    var count = 0, at = now();
    for (var number in openSince)
      if (at - openSince[number] < longRequestMs) ++count;
    return count;
  };
  var noteNavigation = function (event) {
    var mine = ++noteNumber;
    navigatingUntil = now() + 1000;
    later(function () {
      if (event.defaultPrevented && noteNumber === mine) navigatingUntil = 0;
    }, 0);
  };
  var noteSubmit = function (event) {
    var form = event.target;
    var method = form && form.getAttribute ? String(form.getAttribute('method') || '') : '';
    if (method.toLowerCase() !== 'dialog') noteNavigation(event);
  };
  var followsLink = function (event) {
    var path = event.composedPath ? event.composedPath() : [event.target];
    for (var i = 0; i < path.length; ++i) {
      var node = path[i];
      if (!node || (node.localName !== 'a' && node.localName !== 'area')) continue;
      if (!node.hasAttribute('href') || node.hasAttribute('download')) return false;
      var href = node.getAttribute('href').trim();
      if (href.charAt(0) === '#' || /^javascript:/i.test(href)) return false;
      var target = String(node.href);
      return !(target.indexOf('#') >= 0 && target.split('#')[0] === location.href.split('#')[0]);
    }
    return false;
  };

  observe(document);
  window.addEventListener('submit', noteSubmit, true);
  window.addEventListener('click', function (event) {
    if (followsLink(event)) noteNavigation(event);
  }, true);
  window.addEventListener('pagehide', function () { navigatingUntil = 0; }, true);

  var nativeAttachShadow = Element.prototype.attachShadow;
  if (typeof nativeAttachShadow === 'function')
    Element.prototype.attachShadow = function attachShadow() {
      var root = nativeAttachShadow.apply(this, arguments);
      observe(root);
      root.addEventListener('submit', noteSubmit, true);
      return root;
    };

  var nativeFetch = window.fetch;
  if (typeof nativeFetch === 'function')
    window.fetch = function fetch() {
      var end = request();
      try {
        var answer = nativeFetch.apply(this, arguments);
        answer.then(end, end);
        return answer;
      } catch (e) {
        end();
        throw e;
      }
    };

  var Xhr = window.XMLHttpRequest;
  if (typeof Xhr === 'function') {
    var nativeOpen = Xhr.prototype.open, nativeSend = Xhr.prototype.send;
    var running = new WeakMap(), synchronous = new WeakMap();
    // open() on a request under way ends it without any event.
    Xhr.prototype.open = function open() {
      var end = running.get(this);
      if (end) {
        running.delete(this);
        end();
      }
      synchronous.set(this, arguments.length > 2 && !arguments[2]);
      return nativeOpen.apply(this, arguments);
    };
    Xhr.prototype.send = function send() {
      var xhr = this, end = request();
      var finish = function () {
        if (running.get(xhr) === end) running.delete(xhr);
        end();
      };
      running.set(xhr, end);
      xhr.addEventListener('loadend', finish, { once: true });
      var result;
      try {
        result = nativeSend.apply(this, arguments);
      } catch (e) {
        finish();
        throw e;
      }
      if (synchronous.get(xhr)) finish();
      return result;
    };
  }

  Object.defineProperty(document, name, {
    value: Object.freeze({
      read: function () { return [shortRequests(), now() - lastChange, navigatingUntil > now()]; }
    })
  });
})(%1);)JS")
        .arg(json({activityMonitorProperty()}).mid(1).chopped(1));
}

// Walks the top window and readable frames, at most 10 deep, 500 windows in all and 100 frames per
// window. Open requests add up, quiet is the smallest value (negative counts as 0, NaN is
// ignored), and navigating is true if any frame says so. A frame without the monitor, or of
// another origin, adds nothing. Null only when the walk throws. A top quiet 800 and a frame with
// quiet 50 and 2 requests give [2, 50, false].
QString activityReading() {
    // Only operators and the monitor's own function: nothing the page may
    // have replaced is called, and every value is checked before use.
    return QStringLiteral(R"JS((function (name) {
  var open = 0, quiet = null, navigating = false, visited = 0;
  var visit = function (win, depth) {
    if (depth > 10 || ++visited > 500) return;
    var answer = null;
    try { answer = win.document[name].read(); } catch (e) {}
    if (answer) {
      var requests = answer[0], quietMs = answer[1];
      if (typeof requests === 'number' && requests > 0) open += requests;
      if (typeof quietMs === 'number' && quietMs === quietMs) {
        if (quietMs < 0) quietMs = 0;
        if (quiet === null || quietMs < quiet) quiet = quietMs;
      }
      if (answer[2] === true) navigating = true;
    }
    var count = 0;
    try { count = win.frames.length; } catch (e) {}
    if (!(count > 0)) return;
    for (var i = 0; i < count && i < 100; ++i) {
      var child = null;
      try { child = win.frames[i]; } catch (e) {}
      if (child && child !== win) visit(child, depth + 1);
    }
  };
  try {
    visit(window, 0);
    return [open, quiet, navigating];
  } catch (e) {
    return null;
  }
})(%1))JS")
        .arg(json({activityMonitorProperty()}).mid(1).chopped(1));
}

// Walks the top window and every readable frame; a frame of another origin is skipped together
// with its children. With mark, it stamps each document with the token. Without mark, fresh is
// true once a complete document other than about:blank lacks that token, such as a frame's new
// document after it navigated. allComplete is true only when every document reached has readyState
// complete.
QString completionPoll(const QString& token, bool mark) {
    // A document created by the page itself (about:blank) is no navigation.
    return QStringLiteral(R"JS((function (token, mark) {
  var docs = [];
  (function walk(win) {
    var doc = null;
    try { doc = win.document; } catch (e) { return; }
    if (!doc) return;
    docs.push(doc);
    for (var i = 0; i < win.frames.length; ++i) walk(win.frames[i]);
  })(window);
  var fresh = false, allComplete = true;
  docs.forEach(function (doc) {
    if (doc.readyState !== 'complete') allComplete = false;
    if (mark) doc.__klickrunSeen = token;
    else if (doc.__klickrunSeen !== token && doc.readyState === 'complete' && doc.URL !== 'about:blank')
      fresh = true;
  });
  return { fresh: fresh, allComplete: allComplete };
})(%1[0], %1[1]))JS")
        .arg(json({token, mark}));
}

} // namespace klickrun::bridge_scripts
