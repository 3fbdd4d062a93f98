import { describe, expect, it } from "vitest";
import { blocknoteToPlainText, extractValues, formatUserNames, validateEmail } from "./text";

describe("validateEmail", () => {
  it.each([
    ["ann@example.com", true],
    ["Ann.Smith@Example.COM", true],
    ["first.last+tag@sub.example.co", true],
    ['"odd person"@example.com', true],
    ["ann@[192.168.0.1]", true],
    ["ann@my-host.example.org", true],
    ["", false],
    ["ann", false],
    ["ann@", false],
    ["@example.com", false],
    ["ann@example", false],
    ["ann@example.c", false],
    ["ann@example.c0m", false],
    ["ann..smith@example.com", false],
    [".ann@example.com", false],
    ["ann smith@example.com", false],
    ["ann@exa mple.com", false],
    ["ann@@example.com", false],
    ["ann<x>@example.com", false],
    ["ann@[192.168.0]", false],
  ])("%j is valid: %s", (text, expected) => {
    expect(validateEmail(text)).toBe(expected);
  });
});

describe("formatUserNames", () => {
  const user = (firstname: string | null) => ({ firstname, lastname: "Surname" });

  it.each([
    [[], ""],
    [[user("Ann")], "Ann"],
    [[user("Ann"), user("Bo")], "Ann and Bo"],
    [[user("Ann"), user("Bo"), user("Cy")], "Ann, Bo, and Cy"],
    [[user("Ann"), user("Bo"), user("Cy"), user("Di")], "Ann, Bo, Cy, and Di"],
    [[user("Ann"), user(null), user("Cy")], "Ann and Cy"],
  ])("joins %j as %j", (users, expected) => {
    expect(formatUserNames(users, "en")).toBe(expected);
  });

  it("follows the language's own list rules", () => {
    expect(formatUserNames([user("Ana"), user("Bea"), user("Carl")], "es")).toBe("Ana, Bea y Carl");
  });
});

describe("blocknoteToPlainText", () => {
  const paragraph = (...content: unknown[]) => ({
    id: "b",
    type: "paragraph",
    props: {},
    content,
    children: [],
  });
  const text = (value: string) => ({ type: "text", text: value, styles: {} });

  it.each([
    [
      "a text run and a mention",
      [
        paragraph(text("Hi "), {
          type: "mention",
          props: { type: "doc", id: "1", label: "Roadmap" },
        }),
      ],
      "Hi @Roadmap",
    ],
    ["blocks joined by line breaks", [paragraph(text("one")), paragraph(text("two"))], "one\ntwo"],
    [
      "a link by its text",
      [paragraph({ type: "link", href: "https://a.example", content: [text("site")] })],
      "site",
    ],
    [
      "a link without text by its address",
      [paragraph({ type: "link", href: "https://a.example", content: [] })],
      "https://a.example",
    ],
    [
      "unknown inline items give nothing",
      [paragraph(text("a"), { type: "emoji", text: "x" }, text("b"))],
      "ab",
    ],
    [
      "surrounding blank lines are trimmed",
      [paragraph(), paragraph(text(" hi ")), paragraph()],
      "hi",
    ],
    [
      "nested blocks keep their text",
      [{ ...paragraph(text("parent")), children: [paragraph(text("child"))] }],
      "parent\nchild",
    ],
  ])("%s", (_, blocks, expected) => {
    expect(blocknoteToPlainText(JSON.stringify(blocks))).toBe(expected);
  });

  it.each([
    ["plain text that is not JSON", "Hello there"],
    ["JSON that is not a list", '{"type":"paragraph"}'],
    ["a list of numbers", "[1,2]"],
    ["a JSON text", '"quoted"'],
    ["blocks without any text", JSON.stringify([paragraph()])],
    ["an empty list", "[]"],
  ])("returns %s unchanged", (_, body) => {
    expect(blocknoteToPlainText(body)).toBe(body);
  });
});

describe("extractValues", () => {
  it.each([
    ["nothing", "", [], null],
    ["answer pieces in order", 'data: "Hel"\ndata: "lo"\n', ["Hel", "lo"], null],
    ["escapes kept inside the quotes", 'data: "say \\"hi\\"\\n"\n', ['say \\"hi\\"\\n'], null],
    ["the last status", "loading: Searching\nloading: Reading docs\n", [], "Reading docs"],
    ["a status at the very end", 'data: "a"\nloading: Thinking', ["a"], "Thinking"],
    ["a status line ending in CRLF", "loading: Thinking\r\n", [], "Thinking"],
    ["an empty answer piece", 'data: ""\n', [""], null],
  ])("reads %s", (_, data, values, loading) => {
    expect(extractValues(data)).toEqual({ values, loading });
  });
});
