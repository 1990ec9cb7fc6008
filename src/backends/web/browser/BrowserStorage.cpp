/*
 * Carries storage calls from C++ into the page's JavaScript, where exceptions are caught, and
 * brings the outcome of a read or write back as one text whose first letter tells success, absence
 * and refusal apart. Take copies that text and frees it, so callers handle only a std::string.
 */
#include "backends/web/browser/BrowserStorage.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

namespace web {

namespace browser_storage_detail {

// Each returns a text made with malloc that the caller frees: "v" + the value, "n" for no value, or
// "e" + why the storage refused.
// clang-format off
EM_JS(char*, StorageGet, (const char* key), {
    var result;
    try {
        var value = window.localStorage.getItem(UTF8ToString(key));
        // The strict comparison keeps a stored empty text ("v") apart from a missing key ("n").
        result = value === null ? "n" : "v" + value;
    } catch (e) {
        result = "e" + String(e && e.message ? e.message : e);
    }
    var size = lengthBytesUTF8(result) + 1;
    var text = _malloc(size);
    stringToUTF8(result, text, size);
    return text;
});

EM_JS(char*, StorageSet, (const char* key, const char* value), {
    var result = "v";
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    } catch (e) {
        result = "e" + String(e && e.message ? e.message : e);
    }
    var size = lengthBytesUTF8(result) + 1;
    var text = _malloc(size);
    stringToUTF8(result, text, size);
    return text;
});

EM_JS(void, StorageRemove, (const char* key), {
    try {
        window.localStorage.removeItem(UTF8ToString(key));
    } catch (e) {
    }
});
// clang-format on

std::string Take(char* text) {
    // A null answer is turned into one that starts with 'e', so Get and Set both report it as a
    // failure.
    std::string result = text != nullptr ? text : "e no answer";
    std::free(text);
    return result;
}

}  // namespace browser_storage_detail

bool BrowserStorage::Get(const std::string& key, std::optional<std::string>& value, std::string& error) {
    const std::string answer = browser_storage_detail::Take(browser_storage_detail::StorageGet(key.c_str()));
    // Cleared before the answer is judged, so no old value survives a failure. A missing key
    // returns true with value empty; only a refusal returns false.
    value.reset();
    if (answer.empty() || answer[0] == 'e') {
        error = answer.empty() ? "no answer" : answer.substr(1);
        return false;
    }
    if (answer[0] == 'v') value = answer.substr(1);
    return true;
}

bool BrowserStorage::Set(const std::string& key, const std::string& value, std::string& error) {
    const std::string answer =
        browser_storage_detail::Take(browser_storage_detail::StorageSet(key.c_str(), value.c_str()));
    // Success is exactly "v", as no value follows it here.
    if (answer == "v") return true;
    error = answer.empty() ? "no answer" : answer.substr(1);
    return false;
}

void BrowserStorage::Remove(const std::string& key) {
    browser_storage_detail::StorageRemove(key.c_str());
}

}  // namespace web
