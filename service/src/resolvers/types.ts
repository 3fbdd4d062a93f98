import type { GraphQLResolveInfo } from "graphql";
import type { ServiceContext } from "../context.js";

export type FieldResolver<Args = Record<string, never>, Result = unknown> = (
  parent: unknown,
  args: Args,
  context: ServiceContext,
  info: GraphQLResolveInfo,
) => Result | Promise<Result>;

/** Any resolver-shaped function; root resolvers are stored under this. */
export type AnyResolver = (
  parent: never,
  args: never,
  context: ServiceContext,
  info: GraphQLResolveInfo,
) => unknown;

export interface SubscriptionField {
  subscribe: FieldResolver<never, AsyncIterable<unknown>>;
  /** Maps each published payload to the record this subscriber receives. */
  resolve: AnyResolver;
}

/** Root fields of one area, by root type. */
export interface RootResolvers {
  Query?: Record<string, AnyResolver>;
  Mutation?: Record<string, AnyResolver>;
  Subscription?: Record<string, SubscriptionField>;
}
