#pragma once

#include "numora/shell/BaseList.h"
#include "numora/shell/LanguageTexts.h"

#include <string>
#include <vector>

class QObject;
class QWidget;

namespace numora {

// The components of a window that a language gives texts, walked in one
// stable order for writing a base list and for applying a language: depth
// first through the window's objects in the order they were created, the
// window itself last. Windows inside a window are walked on their own.
class LanguageWalk {
public:
    enum class Kind { MenuItem, Menu, Label, Button, GroupBox, TabSheet, EditField, Window };
    struct Component {
        QObject* object;
        Kind kind;
    };
    // A component with this property not 0 keeps its texts in every language.
    static constexpr const char* kTagProperty = "tag";
    // A widget with this property true, and all inside it, is passed over by
    // the window around it: it is a section of the language files of its
    // own, walked after the windows (its entries were added at the end of
    // the base list, so that no older entry moved).
    static constexpr const char* kOwnSectionProperty = "languageSection";
    // A widget with this property true, and all inside it, is no part of the
    // language files: its texts come from Qt's translation files (tr()).
    static constexpr const char* kQtTranslatedProperty = "qtTranslated";

    static std::vector<Component> components(QWidget* window);

    // Adds the entries of `window` to `list` and their caption and hint
    // pairs to `pairs`; an edit field only when it has a hint, with the hint
    // as its caption and twice in the pairs.
    static void write(QWidget* window, BaseList& list, std::vector<std::string>& pairs);
    // Gives the components of `window` with tag 0 the texts that `texts`
    // finds for them; an edit field takes only the hint.
    static void apply(QWidget* window, LanguageTexts& texts);

    static ComponentTexts textsOf(const Component& component);
    static void setTexts(const Component& component, const ComponentTexts& texts);
};

} // namespace numora
