import { ConfigError, readConfig } from "./config.js";
import { startServer } from "./server.js";

// The one line on stdout: scripts wait for it to learn the address.
try {
  const service = await startServer(readConfig(process.env));
  process.stdout.write(`Tessaloom service listening on ${service.url}\n`);
  const stop = () => {
    service.close().then(
      () => process.exit(0),
      () => process.exit(1),
    );
  };
  process.once("SIGINT", stop);
  process.once("SIGTERM", stop);
} catch (error) {
  console.error(error instanceof ConfigError ? error.message : error);
  process.exit(1);
}
