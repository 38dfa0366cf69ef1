import {download} from "./network.js";
import {Program} from "./program.js";
import {Session} from "./session.js";
import {Storage} from "./storage.js";
import {locale, text} from "./texts.js";

const canvas = document.querySelector("canvas");
const message = document.querySelector("#message");
const otherTabs = new BroadcastChannel("underbunk");
let session = null;

/** Ends the game with a message; a tap starts it afresh from what was stored. */
function stop(textName, error) {
    if (error) console.error(error);
    session?.abandon();
    if (!message.hidden) return;
    message.querySelector("p").textContent = text(textName);
    message.hidden = false;
    message.addEventListener("click", () => location.reload());
}

function hasWebGl2() {
    const context = document.createElement("canvas").getContext("webgl2");
    context?.getExtension("WEBGL_lose_context")?.loseContext();
    return Boolean(context);
}

/** Two tabs would overwrite each other's saves, so the older one gives way. */
function takeOverFromOtherTabs() {
    otherTabs.postMessage("opened");
    otherTabs.onmessage = () => {
        session?.leave();
        stop("openElsewhere");
    };
}

/** A browser grants these only after a touch, and is free to refuse. */
async function askForTheWholeScreen() {
    navigator.storage?.persist?.();
    await document.documentElement.requestFullscreen?.({navigationUI: "hide"});
    await screen.orientation?.lock?.("landscape");
}

async function saveAndReload(storage) {
    session.leave();
    await storage.settled();
    requestAnimationFrame(() => location.reload()); // Which waits until the page is looked at again.
}

async function startProgram(storage) {
    const progress = document.querySelector("progress");
    const [wasm, content] = await download(["underbunk.wasm", "content.tar.zst"], done => progress.value = done);
    const program = await Program.create(wasm, storage);
    for (const {path, bytes, writeTime} of await storage.readAll()) program.call("RestoreFile", path, bytes, writeTime);

    const [seed] = crypto.getRandomValues(new Uint32Array(1));
    const failure = program.callForText("StartGame", content, locale.language, locale.region ?? "", seed);
    if (failure) throw new Error(failure);
    return program;
}

async function play() {
    document.querySelector("#turn p").textContent = text("turn");
    if (!hasWebGl2()) return stop("noWebGl");
    const onStorageFailure = error => stop("noStorage", error);
    const storage = await Storage.open(onStorageFailure).catch(onStorageFailure);
    if (!storage) return;
    takeOverFromOtherTabs();

    const program = await startProgram(storage);
    if (!message.hidden) return;
    session = new Session(program, canvas);
    document.querySelector("#download").hidden = true;
    canvas.addEventListener("webglcontextlost", () => saveAndReload(storage));
    canvas.addEventListener("touchend", () => askForTheWholeScreen().catch(() => {}), {once: true});

    // For the console and the browser test.
    window.underbunk = {
        inspect: nodePath => JSON.parse(program.callForText("InspectNode", nodePath)),
        memorySize: () => program.memorySize,
    };
}

addEventListener("error", () => stop("failed"));
play().catch(error => stop("failed", error));
