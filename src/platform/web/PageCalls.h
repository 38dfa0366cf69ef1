#pragma once

#include <cstddef>

// What the program asks of the page around it. PageCalls.js implements these; what the page tells
// the program are the functions marked EMSCRIPTEN_KEEPALIVE.

extern "C" {

/// All changes of one frame reach the browser's storage together, or not at all.
void PageStoreFile(const char* path, const char* bytes, std::size_t size, const char* writeTime);
void PageEraseFile(const char* path);

/// The page answers through CompleteRequest.
void PageFetch(int id, const char* url, float timeoutSeconds, std::size_t maxBytes);

double PageMillisecondsSince1970();
int PageUtcOffsetSeconds();
bool PageIsOnline();
bool PageHasTouchScreen();
void PageOpenUrl(const char* url);
/// 1 when the browser opened the page, 0 when it refused.
int PageOpenShippedPage(const char* path);

/// The level is a LogLevel.
void PageLog(int level, const char* message);
/// A browser lets sound go on only from within a touch or a key press.
void PageResumeSound();
}
