/*
 * Sets the interpreter's switches and parts of the window layout from script lines. Each command
 * writes one flag or view state, consumes its line and returns Done. Flags that toggle buttons
 * show also notify the publisher. Presentation mode additionally resizes both panels and the
 * bottom bar.
 */
#include "klickrun/script/SwitchCommands.h"

#include "klickrun/script/RunContext.h"

namespace klickrun {

namespace {

// Both panels go to 5 pixels in presentation mode and to 200 without it, whatever widths they had
// before.
constexpr int kPresentationPanelWidth = 5;
constexpr int kNormalPanelWidth = 200;

// The member pointer lets one helper serve every switch; removing the line lets the next tick run
// the next line.
Step setFlag(RunContext& run, bool Switches::*flag, bool on) {
    run.state.switches.*flag = on;
    run.lines().removeFront();
    return Step::Done;
}

// For the states the toggle buttons show.
Step setShownFlag(RunContext& run, bool Switches::*flag, bool on) {
    // setFlag's result is not used; it is always Done.
    setFlag(run, flag, on);
    run.host.publisher.switchesChanged();
    return Step::Done;
}

Step presentation(RunContext& run, bool on) {
    const int width = on ? kPresentationPanelWidth : kNormalPanelWidth;
    run.host.window.setElementPanelWidth(width);
    run.host.window.setScriptPanelWidth(width);
    if (on)
        run.host.window.collapseBottomBar();
    else
        run.host.window.restoreBottomBar();
    // Both entering and leaving presentation turn the mouse abort off and show that on its button,
    // so leaving presentation does not bring it back.
    return setShownFlag(run, &Switches::Mausabbruch, false);
}

// The editor and the source view are window states rather than Switches, so nothing is published.
Step showEditor(RunContext& run, bool visible) {
    run.host.window.setEditorVisible(visible);
    run.lines().removeFront();
    return Step::Done;
}

Step showSourceView(RunContext& run, bool visible) {
    run.host.window.setSourceViewVisible(visible);
    run.lines().removeFront();
    return Step::Done;
}

} // namespace

// KEINABBRUCH and MAUSABBRUCH share the Mausabbruch flag, which the presentation commands also
// clear.
Step SwitchCommands::KEINABBRUCH(RunContext& run, const std::string&) {
    return setShownFlag(run, &Switches::Mausabbruch, false);
}
Step SwitchCommands::MAUSABBRUCH(RunContext& run, const std::string&) {
    return setShownFlag(run, &Switches::Mausabbruch, true);
}
// READYON/OFF and the ENTWURF, INFRONT and TEST pairs write their flags without notifying the
// publisher.
Step SwitchCommands::READYON(RunContext& run, const std::string&) {
    return setFlag(run, &Switches::WarteAufSeite, true);
}
Step SwitchCommands::READYOFF(RunContext& run, const std::string&) {
    return setFlag(run, &Switches::WarteAufSeite, false);
}
Step SwitchCommands::PRAESENTATIONON(RunContext& run, const std::string&) {
    return presentation(run, true);
}
Step SwitchCommands::PRAESENTATIONOFF(RunContext& run, const std::string&) {
    return presentation(run, false);
}
Step SwitchCommands::ENTWURFON(RunContext& run, const std::string&) {
    return setFlag(run, &Switches::Entwurfsmodus, true);
}
Step SwitchCommands::ENTWURFOFF(RunContext& run, const std::string&) {
    return setFlag(run, &Switches::Entwurfsmodus, false);
}
Step SwitchCommands::INFRONTON(RunContext& run, const std::string&) {
    return setFlag(run, &Switches::Vordergrund, true);
}
Step SwitchCommands::INFRONTOFF(RunContext& run, const std::string&) {
    return setFlag(run, &Switches::Vordergrund, false);
}
Step SwitchCommands::TESTON(RunContext& run, const std::string&) {
    return setFlag(run, &Switches::Testmodus, true);
}
Step SwitchCommands::TESTOFF(RunContext& run, const std::string&) {
    return setFlag(run, &Switches::Testmodus, false);
}
Step SwitchCommands::MEMOON(RunContext& run, const std::string&) {
    return showEditor(run, true);
}
Step SwitchCommands::MEMOOFF(RunContext& run, const std::string&) {
    return showEditor(run, false);
}
Step SwitchCommands::MEMO2ON(RunContext& run, const std::string&) {
    return showSourceView(run, true);
}
Step SwitchCommands::MEMO2OFF(RunContext& run, const std::string&) {
    return showSourceView(run, false);
}
Step SwitchCommands::POPUPON(RunContext& run, const std::string&) {
    return setShownFlag(run, &Switches::PopupSperre, true);
}
Step SwitchCommands::POPUPOFF(RunContext& run, const std::string&) {
    return setShownFlag(run, &Switches::PopupSperre, false);
}
Step SwitchCommands::RIGHTBUTTONON(RunContext& run, const std::string&) {
    return setShownFlag(run, &Switches::Linkshaender, true);
}
Step SwitchCommands::RIGHTBUTTONOFF(RunContext& run, const std::string&) {
    return setShownFlag(run, &Switches::Linkshaender, false);
}

} // namespace klickrun
