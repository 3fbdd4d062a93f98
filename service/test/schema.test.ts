import { graphql, GraphQLObjectType, GraphQLSchema, GraphQLString, isScalarType } from "graphql";
import { describe, expect, it } from "vitest";
import { buildServiceSchema, loadTypeDefs } from "../src/schema/build.js";
import { DateTimeScalar, Uint8ArrayScalar } from "../src/schema/scalars.js";

// A small schema that echoes values through the service's own scalars, so the
// round trip is exercised exactly as the wire sees it.
const echo = new GraphQLSchema({
  query: new GraphQLObjectType({
    name: "Query",
    fields: {
      bytes: {
        type: Uint8ArrayScalar,
        args: { value: { type: Uint8ArrayScalar } },
        resolve: (_, { value }: { value: Uint8Array }) => value,
      },
      byteLength: {
        type: GraphQLString,
        args: { value: { type: Uint8ArrayScalar } },
        resolve: (_, { value }: { value: Uint8Array }) =>
          `${value instanceof Uint8Array}:${value.length}`,
      },
      at: {
        type: DateTimeScalar,
        args: { value: { type: DateTimeScalar } },
        resolve: (_, { value }: { value: string }) => value,
      },
    },
  }),
});

describe("the Uint8Array scalar", () => {
  const cases: [string, Uint8Array][] = [
    ["empty", new Uint8Array()],
    ["one byte (two padding characters)", Uint8Array.of(0xff)],
    ["two bytes (one padding character)", Uint8Array.of(0, 1)],
    ["every byte value", Uint8Array.from({ length: 256 }, (_, i) => i)],
  ];

  it.each(cases)("round-trips %s as base64 text", async (_what, bytes) => {
    const text = Buffer.from(bytes).toString("base64");
    const answer = await graphql({
      schema: echo,
      source: "query($v: Uint8Array) { bytes(value: $v) byteLength(value: $v) }",
      variableValues: { v: text },
    });
    expect(answer.errors).toBeUndefined();
    expect(answer.data).toEqual({ bytes: text, byteLength: `true:${bytes.length}` });
  });

  it("serialises a database blob (a Buffer) and a view into a larger buffer", () => {
    const backing = Uint8Array.of(9, 9, 1, 2, 3, 9);
    expect(Uint8ArrayScalar.serialize(Buffer.from([1, 2, 3]))).toBe("AQID");
    expect(Uint8ArrayScalar.serialize(backing.subarray(2, 5))).toBe("AQID");
  });

  it.each([
    ["text that is not base64", "not base64!"],
    ["base64 without its padding", "AQI"],
    ["a number", 42],
  ])("refuses %s", async (_what, value) => {
    const answer = await graphql({
      schema: echo,
      source: "query($v: Uint8Array) { bytes(value: $v) }",
      variableValues: { v: value },
    });
    expect(answer.errors?.[0]?.message).toContain("Uint8Array must be base64 text");
  });
});

describe("the DateTime scalar", () => {
  it.each([
    ["UTC text", "2026-02-17T09:30:00.000Z", "2026-02-17T09:30:00.000Z"],
    ["an offset", "2026-02-17T10:30:00+01:00", "2026-02-17T09:30:00.000Z"],
    ["a date alone", "2026-02-17", "2026-02-17T00:00:00.000Z"],
  ])("reads %s as ISO-8601", async (_what, input, expected) => {
    const answer = await graphql({
      schema: echo,
      source: "query($v: DateTime) { at(value: $v) }",
      variableValues: { v: input },
    });
    expect(answer.data).toEqual({ at: expected });
  });

  it.each([
    ["a month 13", "2026-13-01"],
    ["free text", "next tuesday"],
    ["epoch ms", 1739784600000],
  ])("refuses %s", async (_what, value) => {
    const answer = await graphql({
      schema: echo,
      source: "query($v: DateTime) { at(value: $v) }",
      variableValues: { v: value },
    });
    expect(answer.errors?.[0]?.message).toContain("DateTime");
  });
});

describe("the service schema", () => {
  it("builds from every .graphql file and uses the service's scalars", () => {
    const schema = buildServiceSchema();
    const scalar = schema.getType("Uint8Array");
    expect(isScalarType(scalar) && scalar.serialize(Uint8Array.of(1, 2, 3))).toBe("AQID");
    expect(schema.getQueryType()?.getFields().getProjects).toBeDefined();
    expect(schema.getSubscriptionType()?.getFields().subUser).toBeDefined();
  });

  it("refuses to start with a root field that has no access policy", () => {
    const typeDefs = [...loadTypeDefs(), "extend type Query { stray: Int }"];
    expect(() => buildServiceSchema(typeDefs)).toThrow("Query.stray has no access policy");
  });
});
