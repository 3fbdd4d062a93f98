import { ConfigError, readConfig } from "./config.js";
import { openDatabase } from "./db/database.js";
import { isEmpty, seedDemoWorkspace } from "./seed/demo-workspace.js";

// Seeds the demo workspace into the database (DATABASE_URL, else DB_PATH) when it is empty.
try {
  const config = readConfig(process.env);
  const where = config.databaseUrl ? "the PostgreSQL database" : config.dbPath;
  const { db, close } = await openDatabase({ url: config.databaseUrl, path: config.dbPath });
  try {
    if (await isEmpty(db)) {
      const summary = await seedDemoWorkspace(db, config.demoPassword);
      console.log(
        `Seeded the demo workspace into ${where}: ${summary.teams} teams, ${summary.users} users; sign in as ${summary.demoEmail}`,
      );
    } else {
      console.log(`${where} already holds data; nothing seeded`);
    }
  } finally {
    await close();
  }
} catch (error) {
  console.error(error instanceof ConfigError ? error.message : error);
  process.exit(1);
}
