/*
 * Lists the commands of the click-script language as one constexpr array of Command entries, each
 * pairing a keyword with its match rule, phase, error rule and handler, in the order a tick tests
 * them. Because the first matching entry wins and most keywords match by containment, the order
 * decides lines that hold two keywords: "FORM:FRAME:x" goes to FRAME:, which stands earlier.
 * Address lines sit in the Substituted phase, so they run without a document. The click line
 * matches every line, so it must stay last: any entry placed after it would never be reached.
 */
#include "klickrun/script/CommandTable.h"

#include "klickrun/script/ClickLine.h"
#include "klickrun/script/DataFileCommands.h"
#include "klickrun/script/DisplayCommands.h"
#include "klickrun/script/FlowCommands.h"
#include "klickrun/script/KeyboardCommands.h"
#include "klickrun/script/PageCommands.h"
#include "klickrun/script/SearchCommands.h"
#include "klickrun/script/SwitchCommands.h"
#include "klickrun/script/VariableCommands.h"

#include <array>

namespace klickrun {

namespace {

using enum Match;
using enum Phase;
using enum OnError;

// clang-format off
constexpr std::array kCommands = std::to_array<Command>({
    // keyword            match       phase        on error  handler
    {"WARTEZEIT:",        Contains,   Switch,      Stop,     &FlowCommands::WARTEZEIT},
    {"KEINABBRUCH",       Whole,      Switch,      Stop,     &SwitchCommands::KEINABBRUCH},
    {"MAUSABBRUCH",       Whole,      Switch,      Stop,     &SwitchCommands::MAUSABBRUCH},
    {"READYON",           Whole,      Switch,      Stop,     &SwitchCommands::READYON},
    {"READYOFF",          Whole,      Switch,      Stop,     &SwitchCommands::READYOFF},
    {"PRAESENTATIONON",   Whole,      Switch,      Stop,     &SwitchCommands::PRAESENTATIONON},
    {"PRAESENTATIONOFF",  Whole,      Switch,      Stop,     &SwitchCommands::PRAESENTATIONOFF},
    {"ENTWURFON",         Whole,      Switch,      Stop,     &SwitchCommands::ENTWURFON},
    {"ENTWURFOFF",        Whole,      Switch,      Stop,     &SwitchCommands::ENTWURFOFF},
    {"INFRONTON",         Whole,      Switch,      Stop,     &SwitchCommands::INFRONTON},
    {"INFRONTOFF",        Whole,      Switch,      Stop,     &SwitchCommands::INFRONTOFF},
    {"TESTON",            Whole,      Switch,      Stop,     &SwitchCommands::TESTON},
    {"TESTOFF",           Whole,      Switch,      Stop,     &SwitchCommands::TESTOFF},
    {"MEMOON",            Contains,   Switch,      Stop,     &SwitchCommands::MEMOON},
    {"MEMOOFF",           Contains,   Switch,      Stop,     &SwitchCommands::MEMOOFF},
    {"MEMO2ON",           Contains,   Switch,      Stop,     &SwitchCommands::MEMO2ON},
    {"POPUPON",           Contains,   Switch,      Stop,     &SwitchCommands::POPUPON},
    {"POPUPOFF",          Contains,   Switch,      Stop,     &SwitchCommands::POPUPOFF},
    {"MEMO2OFF",          Contains,   Switch,      Stop,     &SwitchCommands::MEMO2OFF},
    {"RIGHTBUTTONON",     Contains,   Switch,      Stop,     &SwitchCommands::RIGHTBUTTONON},
    {"RIGHTBUTTONOFF",    Contains,   Switch,      Stop,     &SwitchCommands::RIGHTBUTTONOFF},
    // From here on the placeholders of the line are replaced.
    {"SCROLLH:",          Contains,   Substituted, Stop,     &DisplayCommands::SCROLLH},
    {"SCROLLV:",          Contains,   Substituted, Stop,     &DisplayCommands::SCROLLV},
    {"SETSCRIPTW=",       Contains,   Substituted, Stop,     &DisplayCommands::SETSCRIPTW},
    {"SETELEMENTW=",      Contains,   Substituted, Stop,     &DisplayCommands::SETELEMENTW},
    {"TIMERTEMPO:",       Contains,   Substituted, Stop,     &FlowCommands::TIMERTEMPO},
    {"WARTEGRENZE:",      Contains,   Substituted, Stop,     &FlowCommands::WARTEGRENZE},
    {"FRAME:",            Contains,   Substituted, Stop,     &PageCommands::FRAME},
    {"MELDUNG:",          Contains,   Substituted, Stop,     &DisplayCommands::MELDUNG},
    {"ERROR:",            Contains,   Substituted, Stop,     &FlowCommands::ERROR},
    {"SAVEDATEN:",        Contains,   Substituted, Stop,     &DataFileCommands::SAVEDATEN},
    {"ADDDATENZEILE:",    Contains,   Substituted, Stop,     &DataFileCommands::ADDDATENZEILE},
    {"SETTEXT1=",         Contains,   Substituted, Stop,     &VariableCommands::SETTEXT1},
    {"SETTEXT2=",         Contains,   Substituted, Stop,     &VariableCommands::SETTEXT2},
    {"SETZAHL1=",         Contains,   Substituted, Stop,     &VariableCommands::SETZAHL1},
    {"SETZAHL2=",         Contains,   Substituted, Stop,     &VariableCommands::SETZAHL2},
    {"QUIT",              Whole,      Substituted, Stop,     &FlowCommands::QUIT},
    {"BEDINGUNG:",        Contains,   Substituted, GoOn,     &FlowCommands::BEDINGUNG},
    {"BEDINGUNGTEXT:",    Contains,   Substituted, GoOn,     &FlowCommands::BEDINGUNGTEXT},
    {"(address)",         Address,    Substituted, Stop,     &PageCommands::address},
    // From here on the browser must hold a document.
    {"EXECFUNC:",         Contains,   NeedsPage,   Stop,     &PageCommands::EXECFUNC},
    {"INDEX:",            Contains,   NeedsPage,   Stop,     &PageCommands::INDEX},
    {"INPUTBOX_T1:",      Contains,   NeedsPage,   Stop,     &VariableCommands::INPUTBOX_T1},
    {"INPUTBOX_T2:",      Contains,   NeedsPage,   Stop,     &VariableCommands::INPUTBOX_T2},
    {"INPUTBOX_Z1:",      Contains,   NeedsPage,   Stop,     &VariableCommands::INPUTBOX_Z1},
    {"INPUTBOX_Z2:",      Contains,   NeedsPage,   Stop,     &VariableCommands::INPUTBOX_Z2},
    {"EINGABE:",          Contains,   NeedsPage,   Stop,     &KeyboardCommands::EINGABE},
    {"EINFUEGEN:",        Contains,   NeedsPage,   Stop,     &KeyboardCommands::EINFUEGEN},
    {"FORM:",             Contains,   NeedsPage,   Stop,     &PageCommands::FORM},
    {"SUCHE:",            Contains,   NeedsPage,   GoOn,     &SearchCommands::SUCHE},
    {"SUCHEZAHL1:",       Contains,   NeedsPage,   GoOn,     &SearchCommands::SUCHEZAHL1},
    {"SUCHEZAHL2:",       Contains,   NeedsPage,   GoOn,     &SearchCommands::SUCHEZAHL2},
    {"SUCHETEXT1:",       Contains,   NeedsPage,   GoOn,     &SearchCommands::SUCHETEXT1},
    {"SUCHETEXT2:",       Contains,   NeedsPage,   GoOn,     &SearchCommands::SUCHETEXT2},
    {".QKS",              QksFile,    NeedsPage,   Stop,     &FlowCommands::scriptFile},
    // Without a document only click lines make progress.
    {";",                 AnyLine,    Last,        GoOn,     &ClickLine::run},
});
// clang-format on

} // namespace

// The span views the static array itself, so it stays valid for the whole program and no entry is
// copied. Entries of one phase stand together in the order Switch, Substituted, NeedsPage, Last.
// Only BEDINGUNG:, BEDINGUNGTEXT:, the five SUCHE entries and the click line go on after an error;
// every other entry stops the run. The .QKS entry compares against the upper-cased line, so a
// lower-case ".qks" name is found too.
std::span<const Command> CommandTable::commands() {
    return kCommands;
}

// A linear scan that compares the stored keyword for equality rather than calling
// Command::matches, so pseudo-keywords such as "(address)" and ";" find their entries while a
// whole script line does not. Every keyword in the table is distinct, so the first hit is the only
// one.
const Command* CommandTable::find(std::string_view keyword) {
    for (const Command& command : kCommands)
        if (command.keyword == keyword)
            return &command;
    // An unknown or differently cased keyword, such as "quit", gives nullptr.
    return nullptr;
}

} // namespace klickrun
