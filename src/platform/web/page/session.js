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
    #needsFitting = true;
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
        // Turning a phone right round moves its notch without a resize.
        screen.orientation?.addEventListener("change", () => this.#onResize());
        addEventListener("resize", () => this.#onResize());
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

    #onResize() {
        this.#needsFitting = true;
        this.#announceFocus();
    }

    #onRefresh(time) {
        if (this.#isOver) return;
        requestAnimationFrame(next => this.#onRefresh(next));
        if (!this.#isShown || time + FRAME_SLACK_MILLISECONDS < this.#dueTime) return;

        const frameRate = this.#program.call("TargetFrameRate");
        this.#dueTime = frameRate > 0 ? Math.max(this.#dueTime + 1000 / frameRate, time) : time;
        if (this.#needsFitting) this.#fitCanvas();
        this.#controls.pollGamepad();
        this.#program.call("StepGame", (time - (this.#lastFrameTime ?? time - 1000 / 60)) / 1000);
        this.#lastFrameTime = time;
    }

    #fitCanvas() {
        const canvas = this.#canvas;
        const toPixels = points => Math.round(parseFloat(points) * devicePixelRatio);
        const {paddingLeft, paddingBottom, paddingRight, paddingTop} = getComputedStyle(document.querySelector("#safe-area"));
        canvas.width = Math.max(toPixels(canvas.clientWidth), 1);
        canvas.height = Math.max(toPixels(canvas.clientHeight), 1);
        const insets = [paddingLeft, paddingBottom, paddingRight, paddingTop].map(toPixels);
        this.#program.call("FitScreen", canvas.width, canvas.height, devicePixelRatio, ...insets);
        this.#needsFitting = false;
    }
}
