// The functions of PageCalls.h. Module.storage and Module.request come from the page.
mergeInto(LibraryManager.library, {
    PageStoreFile: function (path, bytes, size, writeTime) {
        const file = {bytes: HEAPU8.slice(bytes, bytes + size), writeTime: UTF8ToString(writeTime)};
        Module.storage.change(UTF8ToString(path), file);
    },
    PageEraseFile: function (path) {
        Module.storage.change(UTF8ToString(path), null);
    },
    PageFetch: function (id, url, timeoutSeconds, maxBytes) {
        Module.request(id, UTF8ToString(url), {timeoutSeconds, maxBytes});
    },
    PageMillisecondsSince1970: function () {
        return Date.now();
    },
    PageUtcOffsetSeconds: function () {
        return -60 * new Date().getTimezoneOffset();
    },
    PageIsOnline: function () {
        return navigator.onLine;
    },
    PageHasTouchScreen: function () {
        return navigator.maxTouchPoints > 0;
    },
    PageOpenUrl: function (url) {
        window.open(UTF8ToString(url), "_blank", "noopener");
    },
    PageOpenShippedPage: function (path) {
        // Without "noopener" the browser says whether it opened the page; the page is our own.
        const page = window.open(UTF8ToString(path), "_blank");
        if (!page) return 0;
        page.opener = null;
        return 1;
    },
    PageLog: function (level, message) {
        console[["log", "warn", "error"][level]](UTF8ToString(message));
    },
    PageResumeSound__deps: ["$AL"],
    PageResumeSound: function () {
        if (AL.currentCtx && AL.currentCtx.audioCtx.state !== "running") AL.currentCtx.audioCtx.resume();
    },
});
