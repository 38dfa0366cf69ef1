// Fails if the glTF validator finds an error in any of the files named.
const fs = require("fs");
const validator = require("gltf-validator");

const ERROR = 0;

async function main(paths) {
    let faulty = 0;
    for (const path of paths) {
        const { issues } = await validator.validateBytes(new Uint8Array(fs.readFileSync(path)));
        for (const issue of issues.messages.filter((message) => message.severity === ERROR)) {
            console.error(`${path}: ${issue.pointer}: ${issue.message}`);
        }
        if (issues.numErrors > 0) faulty++;
    }
    console.log(`${paths.length - faulty} of ${paths.length} models are valid`);
    process.exitCode = faulty > 0 ? 1 : 0;
}

main(process.argv.slice(2));
