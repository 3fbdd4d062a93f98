import { makeExecutableSchema } from "@graphql-tools/schema";
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import type { GraphQLSchema } from "graphql";
import { ROOT_POLICIES, type RootPolicy } from "../auth/policy.js";
import type { ServiceContext } from "../context.js";
import { AREAS } from "../resolvers/index.js";
import type { AnyResolver, RootResolvers, SubscriptionField } from "../resolvers/types.js";
import { scalarResolvers } from "./scalars.js";

// The .graphql files sit beside this module in src, and are copied beside it
// into dist by the build.
const SCHEMA_DIR = fileURLToPath(new URL(".", import.meta.url));

/** Every .graphql file under the schema directory, in a stable order. */
export function loadTypeDefs(dir = SCHEMA_DIR): string[] {
  const files = readdirSync(dir, { recursive: true, encoding: "utf8" })
    .filter((name) => name.endsWith(".graphql"))
    .sort();
  if (files.length === 0) throw new Error(`No .graphql files under ${dir}`);
  return files.map((name) => readFileSync(join(dir, name), "utf8"));
}

type RootType = "Query" | "Mutation" | "Subscription";

function policyOf(rootType: RootType, field: string): RootPolicy {
  const policy = ROOT_POLICIES[`${rootType}.${field}`];
  if (!policy) throw new Error(`${rootType}.${field} has no access policy`);
  return policy;
}

function guard<F extends AnyResolver>(policy: RootPolicy, resolve: F): F {
  if (policy === "public") return resolve;
  const guarded: AnyResolver = async (parent, args, context: ServiceContext, info) => {
    await context.access.viewer();
    return resolve(parent, args, context, info);
  };
  return guarded as F;
}

/**
 * In test mode a test may ask for the next calls of a root field to fail; the
 * failure stands in for the resolver's own, after the access check.
 */
function injectable<F extends AnyResolver>(field: string, resolve: F): F {
  const wrapped: AnyResolver = (parent, args, context: ServiceContext, info) => {
    context.faults?.raiseInjected(field);
    return resolve(parent, args, context, info);
  };
  return wrapped as F;
}

/** Merges the areas' root fields, each wrapped in its access policy. */
export function guardedRootResolvers(areas: readonly RootResolvers[]) {
  const Query: Record<string, AnyResolver> = {};
  const Mutation: Record<string, AnyResolver> = {};
  const Subscription: Record<string, SubscriptionField> = {};
  const add = <T>(target: Record<string, T>, rootType: RootType, field: string, value: T) => {
    if (field in target) throw new Error(`${rootType}.${field} is defined twice`);
    target[field] = value;
  };
  for (const area of areas) {
    for (const [field, resolve] of Object.entries(area.Query ?? {})) {
      add(Query, "Query", field, guard(policyOf("Query", field), injectable(field, resolve)));
    }
    for (const [field, resolve] of Object.entries(area.Mutation ?? {})) {
      const policy = policyOf("Mutation", field);
      add(Mutation, "Mutation", field, guard(policy, injectable(field, resolve)));
    }
    for (const [field, sub] of Object.entries(area.Subscription ?? {})) {
      const policy = policyOf("Subscription", field);
      add(Subscription, "Subscription", field, {
        subscribe: guard(policy, injectable(field, sub.subscribe)),
        resolve: guard(policy, sub.resolve),
      });
    }
  }
  return { Query, Mutation, Subscription };
}

/** Fails when a root field of the schema has no resolver or no policy. */
function assertRootsCovered(schema: GraphQLSchema): void {
  const roots: [RootType, ReturnType<GraphQLSchema["getQueryType"]>][] = [
    ["Query", schema.getQueryType()],
    ["Mutation", schema.getMutationType()],
    ["Subscription", schema.getSubscriptionType()],
  ];
  for (const [rootType, type] of roots) {
    for (const field of Object.values(type?.getFields() ?? {})) {
      policyOf(rootType, field.name);
      const resolver = rootType === "Subscription" ? field.subscribe : field.resolve;
      if (!resolver) throw new Error(`${rootType}.${field.name} has no resolver`);
    }
  }
}

export function buildServiceSchema(typeDefs = loadTypeDefs()): GraphQLSchema {
  const schema = makeExecutableSchema({
    typeDefs,
    resolvers: [scalarResolvers, guardedRootResolvers(AREAS)],
    resolverValidationOptions: { requireResolversToMatchSchema: "error" },
  });
  assertRootsCovered(schema);
  return schema;
}
