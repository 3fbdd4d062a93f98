import type { Migration } from "../migrate.js";

// The upload's UUID a file record was created with; duplicates share it.
const sql = `ALTER TABLE files ADD COLUMN code TEXT;`;

export const placesFileCode: Migration = { version: 5, name: "places-file-code", sql };
