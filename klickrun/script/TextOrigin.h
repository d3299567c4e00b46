#pragma once

namespace klickrun {

// Where a text variable's value came from. What shows, publishes or sends a
// value follows its source rather than a search for its text: the password
// handed over at start stays out of the data-exchange items and off foreign
// sites, and text a page gave never names a local file.
struct TextOrigin {
    // The portal password handed over at start (by Numora, a private file or
    // the command line), or text made with it.
    bool handedOver = false;
    // Text a page gave (an extraction), or text made with it.
    bool fromPage = false;
    // An answer typed into an input box.
    bool fromUser = false;

    TextOrigin& operator|=(const TextOrigin& other) {
        handedOver = handedOver || other.handedOver;
        fromPage = fromPage || other.fromPage;
        fromUser = fromUser || other.fromUser;
        return *this;
    }
    // Only a path written in the script or given on the command line names a file to upload.
    bool mayNameAFile() const { return !fromPage && !fromUser; }

    static TextOrigin handedOverPassword() { return {true, false, false}; }
    static TextOrigin page() { return {false, true, false}; }
    static TextOrigin user() { return {false, false, true}; }
};

// The origins of the two text variables, and of the numbers, which a
// numeric password can be copied into.
struct TextOrigins {
    TextOrigin TEXT1;
    TextOrigin TEXT2;
    TextOrigin ZAHL1;
    TextOrigin ZAHL2;
};

} // namespace klickrun
