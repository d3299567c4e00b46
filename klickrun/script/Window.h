#pragma once

namespace klickrun {

// The layout of the main window that script lines read and change.
class Window {
public:
    virtual ~Window() = default;

    virtual int browserWidth() const = 0;
    virtual int browserHeight() const = 0;
    // Panel6 with the script editor.
    virtual int scriptPanelWidth() const = 0;
    // Panel2 with the element lists.
    virtual int elementPanelWidth() const = 0;
    virtual void setScriptPanelWidth(int pixels) = 0;
    virtual void setElementPanelWidth(int pixels) = 0;
    // The bottom bar down to 5 pixels, the caption of its toggle strip cleared.
    virtual void collapseBottomBar() = 0;
    // The bottom bar back to 60 pixels when it is collapsed.
    virtual void restoreBottomBar() = 0;
    // The script editor Memo1.
    virtual void setEditorVisible(bool visible) = 0;
    // The text panel Memo2.
    virtual bool sourceViewVisible() const = 0;
    virtual void setSourceViewVisible(bool visible) = 0;
    // Closes the program (its settings are saved as at every close).
    virtual void quit() = 0;
};

} // namespace klickrun
