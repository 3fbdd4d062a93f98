import type { Migration } from "../migrate.js";
import { initialSchema } from "./0001-initial.js";

/** Every schema change, oldest first. Never edit an applied one: add a new one. */
export const MIGRATIONS: readonly Migration[] = [initialSchema];
