import {Controls} from "./controls.js";

/** How early a display's refresh may come and still count as the next frame's. */
const FRAME_SLACK_MILLISECONDS = 3;

/** The running game: its frames, its size and its focus. */
export class Session {
    #program;
    #canvas;
    #controls;
    #isBlurred = false;
    #isOver = false;
    #lastFrameTime = null;
    #dueTime = 0;

    constructor(program, canvas) {
        this.#program = program;
        this.#canvas = canvas;
        this.#controls = new Controls(program, canvas);

        for (const type of ["blur", "focus", "pagehide", "pageshow"]) {
            addEventListener(type, () => {
                this.#isBlurred = type === "blur" || type === "pagehide";
                this.#announceFocus();
            });
        }
        document.addEventListener("visibilitychange", () => this.#announceFocus());
        addEventListener("resize", () => this.#announceFocus());
        requestAnimationFrame(time => this.#onRefresh(time));
    }

    /** Lets the game save, as when a player leaves, and stops it. */
    leave() {
        if (!this.#isOver) this.#program.call("SetFocus", false);
        this.abandon();
    }

    /** Stops the game without a save, for when what it holds is out of date or unsound. */
    abandon() {
        this.#isOver = true;
    }

    get #isShown() {
        return !document.hidden && !document.querySelector("#turn").offsetHeight;
    }

    #announceFocus() {
        this.#lastFrameTime = null;
        if (!this.#isOver) this.#program.call("SetFocus", this.#isShown && !this.#isBlurred);
    }

    #onRefresh(time) {
        if (this.#isOver) return;
        requestAnimationFrame(next => this.#onRefresh(next));
        if (!this.#isShown || time + FRAME_SLACK_MILLISECONDS < this.#dueTime) return;

        const frameRate = this.#program.call("TargetFrameRate");
        this.#dueTime = frameRate > 0 ? Math.max(this.#dueTime + 1000 / frameRate, time) : time;
        this.#fitCanvas();
        this.#controls.pollGamepad();
        this.#program.call("StepGame", (time - (this.#lastFrameTime ?? time - 1000 / 60)) / 1000);
        this.#lastFrameTime = time;
    }

    /** Every frame, for the pixel ratio and the notch's side can change without a resize. */
    #fitCanvas() {
        const canvas = this.#canvas;
        const toPixels = points => Math.round(parseFloat(points) * devicePixelRatio);
        const [width, height] = [canvas.clientWidth, canvas.clientHeight].map(side => Math.max(toPixels(side), 1));
        if (canvas.width !== width || canvas.height !== height) Object.assign(canvas, {width, height});
        const safeArea = getComputedStyle(document.querySelector("#safe-area"));
        const insets = ["Left", "Bottom", "Right", "Top"].map(side => toPixels(safeArea[`padding${side}`]));
        this.#program.call("FitScreen", width, height, devicePixelRatio, ...insets);
    }
}
