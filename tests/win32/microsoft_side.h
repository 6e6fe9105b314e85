// Calls exports as a host does that is built with Microsoft's compiler. Only plain C types pass
// through this header, which both compilers read.
#pragma once

extern "C" {

// Calls `String function(String)` and copies the result, cut to `size` - 1 characters.
void MicrosoftCallForText(void (*function)(), const char* text, char* result, int size);

// Calls `void function(String, String, String)`.
void MicrosoftCallWithTexts(void (*function)(), const char* a, const char* b, const char* c);

// The host's strings that are not freed yet; below 0 after one was freed twice.
int MicrosoftLiveStrings();
}
