#pragma once

namespace klickrun {

// Whether the target of a FORM: or INDEX: line can take its action now.
enum class ElementReadiness {
    Ready,     // the action or value was applied
    NoFrame,   // the frame is not (yet) in the page
    NoForm,    // the form is not (yet) in the document
    NoElement, // no element of that name, id or index (yet)
    NotUsable, // the element is there but disabled or not shown
    Moving,    // a click's element still moves (its box changed between two looks)
    Covered    // another element lies over the centre a click would hit
};

} // namespace klickrun
