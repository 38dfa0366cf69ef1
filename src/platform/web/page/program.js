import {get} from "./network.js";

/** The game's WebAssembly, and the calls into it. */
export class Program {
    #module;

    static async create(wasmBinary, storage) {
        const program = new Program();
        const request = (...details) => program.#request(...details);
        program.#module = await createProgram({wasmBinary, storage, request});
        return program;
    }

    /** Calls an exported function. A Uint8Array becomes two arguments, address and size. */
    call(name, ...values) {
        return this.#call(name, "number", values);
    }

    callForText(name, ...values) {
        return this.#call(name, "string", values);
    }

    get memorySize() {
        return this.#module.HEAPU8.length;
    }

    #call(name, resultType, values) {
        const lent = [];
        const flat = values.flatMap(value => {
            if (!(value instanceof Uint8Array)) return value;
            const address = this.#module._malloc(value.length);
            this.#module.HEAPU8.set(value, address);
            lent.push(address);
            return [address, value.length];
        });
        const result = this.#module.ccall(name, resultType, flat.map(value => typeof value), flat);
        for (const address of lent) this.#module._free(address);
        return result;
    }

    #request(id, url, limits) {
        get(url, limits).then(
            ({status, bytes}) => this.call("CompleteRequest", id, status, bytes),
            error => this.call("FailRequest", id, error.message));
    }
}
