import { ConfigError, readConfig } from "./config.js";
import { openDatabase } from "./db/open.js";
import { isEmpty, seedDemoWorkspace } from "./seed/demo-workspace.js";

// Seeds the demo workspace into DB_PATH when that database is empty.
try {
  const config = readConfig(process.env);
  const db = openDatabase(config.dbPath);
  try {
    if (isEmpty(db)) {
      const summary = await seedDemoWorkspace(db, config.demoPassword);
      console.log(
        `Seeded the demo workspace into ${config.dbPath}: ${summary.teams} teams, ${summary.users} users; sign in as ${summary.demoEmail}`,
      );
    } else {
      console.log(`${config.dbPath} already holds data; nothing seeded`);
    }
  } finally {
    db.close();
  }
} catch (error) {
  console.error(error instanceof ConfigError ? error.message : error);
  process.exit(1);
}
