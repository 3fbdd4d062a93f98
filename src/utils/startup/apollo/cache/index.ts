export { createCache } from "./createCache";
export {
  MAX_PERSISTED_BYTES,
  PERSISTED_CACHE_KEY,
  SCHEMA_VERSION,
  SCHEMA_VERSION_KEY,
  purgePersistedCache,
  setupCachePersistence,
} from "./persistence";
