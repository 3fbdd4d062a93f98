import { schemaChange } from "../migrate.js";

// The upload's UUID a file record was created with; duplicates share it.
export const placesFileCode = schemaChange(
  "0005-places-file-code",
  () => `ALTER TABLE files ADD COLUMN code TEXT;`,
);
