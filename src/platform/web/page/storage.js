const STORE = "files";

function outcomeOf(request) {
    return new Promise((resolve, reject) => {
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
    });
}

/** The player's files in IndexedDB: `{path, bytes, writeTime}` each. */
export class Storage {
    #database;
    #onFailure;
    #changes = new Map();
    #written = Promise.resolve();

    static async open(onFailure) {
        const request = indexedDB.open("underbunk", 1);
        request.onupgradeneeded = () => request.result.createObjectStore(STORE, {keyPath: "path"});
        return new Storage(await outcomeOf(request), onFailure);
    }

    constructor(database, onFailure) {
        this.#database = database;
        this.#onFailure = onFailure;
    }

    readAll() {
        return outcomeOf(this.#database.transaction(STORE).objectStore(STORE).getAll());
    }

    /** Null erases the file. What one call into the program changes is written as one transaction. */
    change(path, file) {
        if (this.#changes.size === 0) this.#written = Promise.resolve().then(() => this.#write()).catch(this.#onFailure);
        this.#changes.set(path, file);
    }

    /** Resolves once all changes so far are dealt with. */
    settled() {
        return this.#written;
    }

    #write() {
        const changes = this.#changes;
        this.#changes = new Map();
        const transaction = this.#database.transaction(STORE, "readwrite", {durability: "strict"});
        const store = transaction.objectStore(STORE);
        for (const [path, file] of changes) {
            if (file) store.put({path, ...file});
            else store.delete(path);
        }
        transaction.commit(); // At once: a page that is being closed gets no further turn.
        return new Promise((resolve, reject) => {
            transaction.oncomplete = resolve;
            transaction.onabort = () => reject(transaction.error);
        });
    }
}
