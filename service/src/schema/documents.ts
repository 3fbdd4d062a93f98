import {
  GraphQLError,
  getOperationAST,
  parse,
  validate,
  type DocumentNode,
  type GraphQLSchema,
  type OperationTypeNode,
} from "graphql";
import { violationOf, type Violation } from "../db/violations.js";
import { Messages, ServiceError } from "../errors.js";

export type PreparedDocument =
  | { ok: true; document: DocumentNode; operation: OperationTypeNode; name: string | undefined }
  | { ok: false; errors: readonly GraphQLError[] };

const CACHE_LIMIT = 500;

/**
 * Parses and validates operations once per distinct text: the client sends
 * the same few documents over and over.
 */
export class DocumentCache {
  private readonly documents = new Map<string, DocumentNode>();

  constructor(private readonly schema: GraphQLSchema) {}

  prepare(query: string, operationName: string | undefined): PreparedDocument {
    let document = this.documents.get(query);
    if (!document) {
      try {
        document = parse(query);
      } catch (error) {
        return { ok: false, errors: [error as GraphQLError] };
      }
      const errors = validate(this.schema, document);
      if (errors.length > 0) return { ok: false, errors };
      if (this.documents.size >= CACHE_LIMIT) {
        this.documents.delete(this.documents.keys().next().value as string);
      }
      this.documents.set(query, document);
    }
    const operation = getOperationAST(document, operationName);
    if (!operation) {
      const message = operationName
        ? `Unknown operation named "${operationName}"`
        : "Must provide operation name if query contains multiple operations";
      return { ok: false, errors: [new GraphQLError(message)] };
    }
    return {
      ok: true,
      document,
      operation: operation.operation,
      name: operation.name?.value,
    };
  }
}

// A write that breaks a constraint says so in the same words on both dialects.
const VIOLATIONS: Record<Violation, () => ServiceError> = {
  "primary-key": () => new ServiceError(Messages.idTaken, "CONFLICT"),
  unique: () => new ServiceError(Messages.recordExists, "CONFLICT"),
  "foreign-key": () => new ServiceError(Messages.missingReference, "NOT_FOUND"),
};

function asServiceError(original: Error | undefined): Error | undefined {
  const violation = violationOf(original);
  return violation ? VIOLATIONS[violation]() : original;
}

/**
 * Errors as the client sees them: messages of expected failures verbatim,
 * anything unexpected from a resolver replaced by a neutral text (and logged).
 */
export function formatErrors(errors: readonly GraphQLError[]) {
  return errors.map((error) => {
    const original = asServiceError(error.originalError);
    if (original instanceof ServiceError) {
      return {
        ...error.toJSON(),
        message: original.message,
        extensions: { ...error.extensions, code: original.code },
      };
    }
    const unexpected =
      original !== undefined && !(original instanceof GraphQLError) && error.path !== undefined;
    if (unexpected) {
      console.error(`Resolver failed at ${error.path?.join(".")}:`, original);
      return { message: Messages.internal, locations: error.locations, path: error.path };
    }
    return error.toJSON();
  });
}
