import { GraphQLError, GraphQLScalarType, Kind, valueFromASTUntyped } from "graphql";

// DateTime travels as ISO-8601 text. Inside the service date-times are ISO
// strings too (always in toISOString() form so that text order is time order).
function toIso(value: unknown): string {
  const date =
    value instanceof Date
      ? value
      : typeof value === "string" || typeof value === "number"
        ? new Date(value)
        : null;
  if (!date || Number.isNaN(date.getTime())) {
    throw new GraphQLError(`DateTime must be an ISO-8601 date-time, got ${JSON.stringify(value)}`);
  }
  return date.toISOString();
}

const ISO_DATE_TIME =
  /^\d{4}-\d{2}-\d{2}(T\d{2}:\d{2}(:\d{2}(\.\d{1,9})?)?(Z|[+-]\d{2}:?\d{2})?)?$/;

function parseIso(value: unknown): string {
  if (typeof value !== "string" || !ISO_DATE_TIME.test(value)) {
    throw new GraphQLError(`DateTime must be ISO-8601 text, got ${JSON.stringify(value)}`);
  }
  return toIso(value);
}

export const DateTimeScalar = new GraphQLScalarType({
  name: "DateTime",
  serialize: toIso,
  parseValue: parseIso,
  parseLiteral(ast) {
    if (ast.kind !== Kind.STRING)
      throw new GraphQLError("DateTime must be a string", { nodes: ast });
    return parseIso(ast.value);
  },
});

// Uint8Array travels as standard base64 text (with padding).
const BASE64 = /^(?:[A-Za-z0-9+/]{4})*(?:[A-Za-z0-9+/]{2}==|[A-Za-z0-9+/]{3}=)?$/;

export function bytesToBase64(value: unknown): string {
  if (value instanceof Uint8Array) {
    return Buffer.from(value.buffer, value.byteOffset, value.byteLength).toString("base64");
  }
  throw new GraphQLError("Uint8Array value must be binary data");
}

export function base64ToBytes(value: unknown): Uint8Array {
  if (typeof value !== "string" || !BASE64.test(value)) {
    throw new GraphQLError("Uint8Array must be base64 text");
  }
  return new Uint8Array(Buffer.from(value, "base64"));
}

export const Uint8ArrayScalar = new GraphQLScalarType({
  name: "Uint8Array",
  serialize: bytesToBase64,
  parseValue: base64ToBytes,
  parseLiteral(ast) {
    if (ast.kind !== Kind.STRING) {
      throw new GraphQLError("Uint8Array must be base64 text", { nodes: ast });
    }
    return base64ToBytes(ast.value);
  },
});

export const JSONScalar = new GraphQLScalarType({
  name: "JSON",
  serialize: (value) => value,
  parseValue: (value) => value,
  parseLiteral: (ast, variables) => valueFromASTUntyped(ast, variables),
});

export const scalarResolvers = {
  DateTime: DateTimeScalar,
  Uint8Array: Uint8ArrayScalar,
  JSON: JSONScalar,
};
