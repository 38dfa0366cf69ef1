// In the order of FingerPhase.
const FINGER_EVENTS = ["pointerdown", "pointermove", "pointerup", "pointercancel"];
const MOUSE_BUTTONS = ["leftButton", "middleButton", "rightButton"];
const WHEEL_PIXELS_PER_NOTCH = 100;
const BROWSER_GESTURES = ["contextmenu", "gesturestart", "touchstart", "touchmove", "wheel"];

/** Hands touches, keys, the mouse and a gamepad to the program, and keeps them from the browser. */
export class Controls {
    #program;
    #canvas;
    #gamepadState = "";

    constructor(program, canvas) {
        this.#program = program;
        this.#canvas = canvas;
        for (const type of BROWSER_GESTURES) canvas.addEventListener(type, event => event.preventDefault(), {passive: false});
        FINGER_EVENTS.forEach((type, phase) => canvas.addEventListener(type, event => this.#onFinger(event, phase)));
        for (const type of ["mousedown", "mousemove", "mouseup"]) addEventListener(type, event => this.#onMouse(event));
        for (const type of ["keydown", "keyup"]) addEventListener(type, event => this.#onKey(event));
        for (const type of ["touchend", "mousedown", "keydown"]) addEventListener(type, () => program.call("AllowSound"));
        addEventListener("wheel", event => this.#onWheel(event));
    }

    /** A gamepad sends no events: call this every frame. */
    pollGamepad() {
        const pad = navigator.getGamepads?.().find(each => each?.mapping === "standard");
        const [leftX, leftY, rightX, rightY] = pad?.axes ?? [0, 0, 0, 0];
        const state = [leftX, -leftY, rightX, -rightY, ...[0, 1, 2, 3].map(index => Boolean(pad?.buttons[index].pressed))];
        if (String(state) !== this.#gamepadState) this.#program.call("FeedGamepad", ...state);
        this.#gamepadState = String(state);
    }

    #pixelsOf({clientX, clientY}) {
        const {width, height, clientWidth, clientHeight} = this.#canvas;
        return [clientX / clientWidth * width, (1 - clientY / clientHeight) * height];
    }

    #onFinger(event, phase) {
        if (event.pointerType !== "mouse") this.#program.call("FeedFinger", event.pointerId, phase, ...this.#pixelsOf(event));
    }

    #onMouse(event) {
        this.#program.call("FeedMousePosition", ...this.#pixelsOf(event));
        const button = MOUSE_BUTTONS[event.button];
        if (button && event.type !== "mousemove") this.#program.call("FeedMouseButton", button, event.type === "mousedown");
    }

    #onWheel({deltaX, deltaY}) {
        this.#program.call("FeedMouseWheel", deltaX / WHEEL_PIXELS_PER_NOTCH, -deltaY / WHEEL_PIXELS_PER_NOTCH);
    }

    #onKey({code, type}) {
        this.#program.call("FeedKey", code.replace(/^(Key|Digit)/, "").toLowerCase(), type === "keydown");
    }
}
