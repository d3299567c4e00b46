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
  allOf: function (doc) { return doc.getElementsByTagName('*'); },
  isChildWindow: function (candidate) {
    for (var i = 0; i < window.frames.length; ++i)
      if (window.frames[i] === candidate) return true;
    return false;
  },
  frameWindow: function (frame) {
    var named = null;
    try { named = window.frames[frame]; } catch (e) {}
    if (named && K.isChildWindow(named)) return named;
    var holders = document.querySelectorAll('iframe, frame');
    for (var i = 0; i < holders.length; ++i)
      if (holders[i].getAttribute('name') === frame || holders[i].getAttribute('id') === frame)
        return holders[i].contentWindow;
    if (K.isInteger(frame)) {
      var position = parseInt(frame, 10);
      if (position >= 0 && position < window.frames.length) return window.frames[position];
    }
    return null;
  },
  targetDocument: function (frame) {
    if (frame === '') return document;
    var win = K.frameWindow(frame);
    if (!win) K.fail('the page has no frame "' + frame + '"');
    var doc = null;
    try { doc = win.document; } catch (e) {}
    if (!doc) K.fail('the frame "' + frame + '" belongs to another origin and cannot be read');
    return doc;
  },
  findForm: function (doc, form) {
    if (K.isInteger(form)) {
      var byPosition = doc.forms[parseInt(form, 10)];
      if (byPosition) return byPosition;
    }
    for (var i = 0; i < doc.forms.length; ++i) {
      var candidate = doc.forms[i];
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

QString json(const QJsonArray& arguments) {
    return QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact));
}

// An isolated-world program: `body` is a function (K, args) whose result
// becomes the envelope's value.
QString isolated(const char* body, const QJsonArray& arguments = {}) {
    return QStringLiteral(
               "(function (args) {\n%1\ntry { return { value: (%2)(K, args) }; }\n"
               "catch (e) { return { error: (e && e.bridge) ? e.bridge : String(e) }; }\n"
               "})(%3)")
        .arg(QString::fromUtf8(kHelpers), QString::fromUtf8(body), json(arguments));
}

} // namespace

QString hasBodyContent() {
    return isolated("function () { return !!(document.body && document.body.innerHTML !== ''); }");
}

QString domain() {
    return isolated("function () { return document.domain || ''; }");
}

QString bodyInnerHtml() {
    return isolated("function () { return document.body ? document.body.innerHTML : ''; }");
}

QString scrollBy(int dx, int dy) {
    return isolated("function (K, a) { window.scrollBy(a[0], a[1]); return true; }", {dx, dy});
}

QString setFormElements(const QString& frame, const QString& form, const QString& element,
                        const QString& value) {
    // The form's own submit method, not form.submit: a field named "submit"
    // hides it. submit() sends the form as the page's submit button would
    // without running its submit handlers.
    return isolated(R"JS(function (K, a) {
  var doc = K.targetDocument(a[0]);
  var form = K.findForm(doc, a[1]);
  if (!form) return { found: false, files: 0 };
  if (a[3].toUpperCase() === 'SUBMIT') {
    var view = doc.defaultView;
    (view ? view.HTMLFormElement : HTMLFormElement).prototype.submit.call(form);
  }
  var elements = Array.prototype.slice.call(form.getElementsByTagName('*'));
  var files = 0;
  elements.forEach(function (element) {
    if (element.getAttribute('name') !== a[2] && element.getAttribute('id') !== a[2]) return;
    try {
      if (K.applyAction(element, a[3], true)) ++files;
    } catch (e) {}
  });
  return { found: true, files: files };
})JS",
                    {frame, form, element, value});
}

QString setIndexedElement(const QString& frame, int index, const QString& value) {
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

QString focusTopDocumentItem(const QString& item) {
    return isolated(R"JS(function (K, a) {
  var element = K.isInteger(a[0]) ? K.allOf(document)[parseInt(a[0], 10)]
                                  : (document.getElementsByName(a[0])[0] || document.getElementById(a[0]));
  if (!element) return false;
  element.focus();
  return true;
})JS",
                    {item});
}

QString allElements(const QString& frame) {
    return isolated(R"JS(function (K, a) {
  var all = K.allOf(K.targetDocument(a[0]));
  var described = [];
  for (var i = 0; i < all.length; ++i) described.push(K.describe(all[i], i));
  return described;
})JS",
                    {frame});
}

QString formElements(const QString& frame, const QString& form) {
    return isolated(R"JS(function (K, a) {
  var form = K.findForm(K.targetDocument(a[0]), a[1]);
  if (!form) return { found: false, fields: [] };
  var all = form.getElementsByTagName('*');
  var fields = [];
  for (var i = 0; i < all.length; ++i) {
    var tag = all[i].tagName.toUpperCase();
    if (tag === 'INPUT' || tag === 'SELECT') fields.push(K.describe(all[i], i));
  }
  return { found: true, fields: fields };
})JS",
                    {frame, form});
}

QString elementAt(int x, int y) {
    return isolated(R"JS(function (K, a) {
  var element = document.elementFromPoint(a[0], a[1]);
  if (!element) return { found: false };
  var index = Array.prototype.indexOf.call(K.allOf(document), element);
  return { found: true, element: K.describe(element, index) };
})JS",
                    {x, y});
}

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
