/** The body of a response, telling `onBytes` of each piece's size as it arrives. */
async function readBody(response, onBytes) {
    const pieces = [];
    const reader = response.body?.getReader();
    for (let piece = await reader?.read(); piece && !piece.done; piece = await reader.read()) {
        onBytes(piece.value.length);
        pieces.push(piece.value);
    }
    return new Uint8Array(await new Blob(pieces).arrayBuffer());
}

/** The bytes of each of the site's files; `onProgress` gets the fraction of them all. */
export async function download(names, onProgress) {
    // Revalidated, so that the program and its content are always of one build.
    const responses = await Promise.all(names.map(name => fetch(name, {cache: "no-cache"})));
    let total = 0;
    let arrived = 0;
    for (const response of responses) {
        if (!response.ok) throw new Error(`${response.url}: HTTP ${response.status}`);
        total += Number(response.headers.get("Content-Length"));
    }
    const count = size => onProgress((arrived += size) / Math.max(total, arrived, 1));
    return Promise.all(responses.map(response => readBody(response, count)));
}

/** A request of the game: resolves to `{status, bytes}`, or rejects when no whole answer comes. */
export async function get(url, {timeoutSeconds, maxBytes}) {
    const abort = new AbortController();
    const timer = setTimeout(() => abort.abort(new Error("Timeout was reached")), timeoutSeconds * 1000);
    try {
        const response = await fetch(url, {signal: abort.signal, credentials: "omit"});
        let arrived = 0;
        const bytes = await readBody(response, size => {
            if ((arrived += size) > maxBytes) throw new Error("The answer is too large");
        });
        return {status: response.status, bytes};
    } finally {
        clearTimeout(timer);
        abort.abort();
    }
}
