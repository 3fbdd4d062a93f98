import { readFileSync, readdirSync } from "node:fs";
import { join, relative, resolve } from "node:path";
import { gqlPluckFromCodeStringSync } from "@graphql-tools/graphql-tag-pluck";
import {
  Kind,
  NoUnusedFragmentsRule,
  TypeInfo,
  buildASTSchema,
  getNamedType,
  isObjectType,
  parse,
  specifiedRules,
  validate,
  visit,
  visitWithTypeInfo,
  type DefinitionNode,
  type DocumentNode,
  type FragmentDefinitionNode,
  type GraphQLSchema,
  type SelectionSetNode,
} from "graphql";
import { describe, expect, it } from "vitest";

const root = resolve(__dirname, "../../..");

function walk(dir: string, keep: (path: string) => boolean): string[] {
  return readdirSync(dir, { withFileTypes: true })
    .flatMap((entry) => {
      const path = join(dir, entry.name);
      if (entry.isDirectory()) return entry.name === "node_modules" ? [] : walk(path, keep);
      return keep(path) ? [path] : [];
    })
    .sort();
}

function loadServiceSchema(): GraphQLSchema {
  const files = walk(join(root, "service/src/schema"), (path) => path.endsWith(".graphql"));
  return buildASTSchema(parse(files.map((file) => readFileSync(file, "utf8")).join("\n")));
}

interface ClientDocument {
  file: string;
  document: DocumentNode;
}

// The same files the type generator reads: every source under src except tests and its own output.
function collectClientDocuments(): ClientDocument[] {
  const generated = join(root, "src/js/types/graphql.ts");
  const files = walk(
    join(root, "src"),
    (path) => /\.tsx?$/.test(path) && !/\.test\.tsx?$/.test(path) && path !== generated,
  );
  return files.flatMap((file) =>
    gqlPluckFromCodeStringSync(file, readFileSync(file, "utf8")).map((source) => ({
      file: relative(root, file),
      document: parse(source.body),
    })),
  );
}

function fragmentsByName(documents: DocumentNode[]): Map<string, FragmentDefinitionNode> {
  const fragments = new Map<string, FragmentDefinitionNode>();
  for (const document of documents) {
    for (const definition of document.definitions) {
      if (definition.kind === Kind.FRAGMENT_DEFINITION) {
        fragments.set(definition.name.value, definition);
      }
    }
  }
  return fragments;
}

function spreadNames(node: DefinitionNode | SelectionSetNode): string[] {
  const names: string[] = [];
  visit(node, {
    FragmentSpread(spread) {
      names.push(spread.name.value);
    },
  });
  return names;
}

// Fragments are interpolated at run time, so a plucked document names fragments it does not
// define; add them (and theirs) from the whole client.
function withFragments(
  document: DocumentNode,
  fragments: Map<string, FragmentDefinitionNode>,
): DocumentNode {
  const present = new Set(
    document.definitions.flatMap((d) =>
      d.kind === Kind.FRAGMENT_DEFINITION ? [d.name.value] : [],
    ),
  );
  const added: FragmentDefinitionNode[] = [];
  const pending = document.definitions.flatMap(spreadNames);
  while (pending.length > 0) {
    const name = pending.pop() as string;
    const fragment = fragments.get(name);
    if (present.has(name) || !fragment) continue;
    present.add(name);
    added.push(fragment);
    pending.push(...spreadNames(fragment));
  }
  return { ...document, definitions: [...document.definitions, ...added] };
}

const rules = specifiedRules.filter((rule) => rule !== NoUnusedFragmentsRule);

function validateDocument(
  schema: GraphQLSchema,
  document: DocumentNode,
  fragments: Map<string, FragmentDefinitionNode>,
): string[] {
  return validate(schema, withFragments(document, fragments), rules).map((e) => e.message);
}

function selectsId(
  selectionSet: SelectionSetNode,
  fragments: Map<string, FragmentDefinitionNode>,
  seen = new Set<string>(),
): boolean {
  return selectionSet.selections.some((selection) => {
    if (selection.kind === Kind.FIELD) return selection.name.value === "id" && !selection.alias;
    if (selection.kind === Kind.INLINE_FRAGMENT) {
      return selectsId(selection.selectionSet, fragments, seen);
    }
    const name = selection.name.value;
    const fragment = fragments.get(name);
    if (seen.has(name) || !fragment) return false;
    seen.add(name);
    return selectsId(fragment.selectionSet, fragments, seen);
  });
}

// The cache keys a record by type name and id, so a record selected without its id is stored
// apart from its entity and goes stale.
function selectionsWithoutId(
  schema: GraphQLSchema,
  document: DocumentNode,
  fragments: Map<string, FragmentDefinitionNode>,
): string[] {
  const typeInfo = new TypeInfo(schema);
  const missing: string[] = [];
  const paths: string[] = [];
  visit(
    document,
    visitWithTypeInfo(typeInfo, {
      Field: {
        enter(field) {
          paths.push(field.alias?.value ?? field.name.value);
        },
        leave() {
          paths.pop();
        },
      },
      SelectionSet(selectionSet) {
        const type = getNamedType(typeInfo.getParentType());
        if (isObjectType(type) && type.getFields().id && !selectsId(selectionSet, fragments)) {
          missing.push(`${type.name} at ${paths.join(".") || "(root)"}`);
        }
      },
    }),
  );
  return missing;
}

describe("client documents against the service schema", () => {
  const schema = loadServiceSchema();
  const documents = collectClientDocuments();
  const fragments = fragmentsByName(documents.map((d) => d.document));

  it("finds the client's documents", () => {
    const names = documents.flatMap((d) =>
      d.document.definitions.flatMap((def) =>
        def.kind === Kind.OPERATION_DEFINITION || def.kind === Kind.FRAGMENT_DEFINITION
          ? [def.name?.value]
          : [],
      ),
    );
    expect(names).toEqual(expect.arrayContaining(["GetUser", "userData", "taskData", "Logout"]));
  });

  it("has no misspelled field, argument, type or variable in any document", () => {
    const failures = documents.flatMap(({ file, document }) =>
      validateDocument(schema, document, fragments).map((message) => `${file}: ${message}`),
    );
    expect(failures).toEqual([]);
  });

  it("gives every operation and fragment a name used once", () => {
    const seen = new Map<string, string>();
    const clashes: string[] = [];
    for (const { file, document } of documents) {
      for (const def of document.definitions) {
        if (def.kind !== Kind.OPERATION_DEFINITION && def.kind !== Kind.FRAGMENT_DEFINITION) {
          continue;
        }
        const name = def.name?.value;
        if (!name) {
          clashes.push(`${file}: unnamed operation`);
          continue;
        }
        const where = seen.get(name);
        if (where !== undefined) clashes.push(`${name} in ${where} and ${file}`);
        seen.set(name, file);
      }
    }
    expect(clashes).toEqual([]);
  });

  it("selects the id of every record that has one", () => {
    const missing = documents.flatMap(({ file, document }) =>
      selectionsWithoutId(schema, document, fragments).map((where) => `${file}: ${where}`),
    );
    expect(missing).toEqual([]);
  });
});

describe("the document checks catch faults", () => {
  const schema = loadServiceSchema();
  const fragments = fragmentsByName(collectClientDocuments().map((d) => d.document));

  it.each([
    ["an unknown field", "query Bad { getUser { id emial } }", 'Cannot query field "emial"'],
    [
      "a misspelled field inside a fragment",
      "fragment badTask on Task { id positionAssignee } query Bad { getUser { id } }",
      'Cannot query field "positionAssignee"',
    ],
    ["an unknown fragment", "query Bad { getUser { ...userDta } }", 'Unknown fragment "userDta"'],
    [
      "a variable of the wrong type",
      "query Bad($id: Int!) { getUserBasic(id: $id) { id } }",
      'Variable "$id" of type "Int!"',
    ],
  ])("rejects %s", (_fault, source, message) => {
    const errors = validateDocument(schema, parse(source), fragments);
    expect(errors.join("\n")).toContain(message);
  });

  it("accepts a document whose fragment is defined in another module", () => {
    expect(
      validateDocument(schema, parse("query Ok { getUser { ...userData } }"), fragments),
    ).toEqual([]);
  });

  it.each([
    [
      "a nested record",
      "query Bad { getProjects { id users { firstname } } }",
      "User at getProjects.users",
    ],
    [
      "a record through a fragment",
      "fragment badFolder on Folder { name } query Bad { getProjects { id } }",
      "Folder at (root)",
    ],
    [
      "an aliased id",
      "query Bad { getUser { id settings { id: name } } }",
      "Setting at getUser.settings",
    ],
  ])("reports %s selected without its id", (_case, source, where) => {
    expect(selectionsWithoutId(schema, parse(source), fragments)).toEqual([where]);
  });

  it("does not ask an id of a type that has none", () => {
    const source = "query Ok { getUser { id onboardingChecklist { dismissed } } }";
    expect(selectionsWithoutId(schema, parse(source), fragments)).toEqual([]);
  });
});
