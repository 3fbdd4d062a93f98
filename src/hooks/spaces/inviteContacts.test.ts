import { ApolloClient, ApolloProvider, InMemoryCache } from "@apollo/client";
import { act, renderHook, waitFor } from "@testing-library/react";
import { createElement, type ReactNode } from "react";
import { describe, expect, it } from "vitest";
import { ServiceGate } from "../testkit";
import {
  contactError,
  contactFromAnswer,
  invitationVariables,
  sameMembers,
  splitMembers,
  useInviteContacts,
} from "./inviteContacts";

const added = [{ email: "ann@example.com" }];

describe("contactError", () => {
  it.each([
    ["an empty field", "", "email_required"],
    ["an address already in the list", "ann@example.com", "email_duplicate"],
    ["the same address in other letters", "Ann@Example.com", "email_duplicate"],
    ["no domain", "bo@", "email_invalid"],
    ["no at sign", "bo.example.com", "email_invalid"],
    ["a one-letter top-level domain", "bo@example.c", "email_invalid"],
    ["a valid new address", "bo@example.com", null],
    ["upper-case letters", "Bo@Example.COM", null],
  ])("answers %s with %s", (_case, email, expected) => {
    expect(contactError(email, added)).toBe(expected);
  });

  it("checks emptiness before the list and the list before validity", () => {
    expect(contactError("", [{ email: "" }])).toBe("email_required");
    expect(contactError("not an address", [{ email: "not an address" }])).toBe("email_duplicate");
  });
});

describe("contactFromAnswer", () => {
  const email = "cy@example.com";
  it.each([
    ["no account yet", "No Registered", { email }],
    ["an invitee", "Pending Registration", { email }],
    ["an unconfirmed account", "Pending Authentication", { email }],
    ["a registered account named only by its state", "Registered", { email }],
    ["no answer", null, { email }],
    ["JSON that is not an object", "[1, 2]", { email }],
    ["JSON null", "null", { email }],
    [
      "an account's public fields",
      JSON.stringify({ firstname: "Cy", lastname: "Lee", profileImg: "/p.png", email: "x@y.z" }),
      { email, firstname: "Cy", lastname: "Lee", profileImg: "/p.png" },
    ],
    [
      "fields of the wrong kind",
      JSON.stringify({ firstname: 7, lastname: null }),
      { email, firstname: null, lastname: null, profileImg: null },
    ],
  ])("makes a contact from %s", (_case, answer, expected) => {
    expect(contactFromAnswer(email, answer)).toEqual(expected);
  });
});

describe("members", () => {
  const users = [
    { id: "me", isAuth: true },
    { id: "inv", isAuth: false },
    { id: "bo", isAuth: true },
    { id: "old", isAuth: null },
  ];

  it("tells registered members from pending invitees", () => {
    const { registered, pending } = splitMembers(users);
    expect(registered).toEqual(["me", "bo"]);
    expect(pending.map((user) => user.id)).toEqual(["inv", "old"]);
  });

  it.each([
    [["me", "bo"], ["bo", "me"], true],
    [["me", "bo"], ["me"], false],
    [["me"], ["me", "cy"], false],
    [["me", "bo"], ["me", "cy"], false],
  ])("compares %j with %j as the same: %s", (a, b, same) => {
    expect(sameMembers(a, b)).toBe(same);
  });

  it("keeps the pending invitees among the members it sends", () => {
    const { pending } = splitMembers(users);
    expect(
      invitationVariables("s1", ["me"], pending, [{ email: "dee@example.com", firstname: "Dee" }]),
    ).toEqual({ id: "s1", users: ["me", "inv", "old"], newusers: [{ email: "dee@example.com" }] });
  });
});

describe("useInviteContacts", () => {
  function setup() {
    const gate = new ServiceGate();
    const client = new ApolloClient({ link: gate.link, cache: new InMemoryCache() });
    const wrapper = ({ children }: { children: ReactNode }) =>
      createElement(ApolloProvider, { client, children });
    const { result } = renderHook(() => useInviteContacts(), { wrapper });
    return { gate, result };
  }

  it("asks the service anew for each address and adds a registered one by its address", async () => {
    const { gate, result } = setup();
    let adding!: Promise<boolean>;
    act(() => {
      adding = result.current.add("  dee@example.com ");
    });
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    expect(result.current.checking).toBe(true);
    const operation = gate.confirm({ checkEmail: "Registered" });
    expect(operation.operationName).toBe("CheckEmailMutation");
    expect(operation.variables).toEqual({ email: "dee@example.com" });
    await act(async () => expect(await adding).toBe(true));
    expect(result.current.contacts).toEqual([{ email: "dee@example.com" }]);
    expect(result.current.error).toBeNull();

    act(() => {
      adding = result.current.add("DEE@example.com");
    });
    await act(async () => expect(await adding).toBe(false));
    expect(result.current.error).toBe("email_duplicate");
    expect(gate.pending).toHaveLength(0);
  });

  it("asks nothing for an address that fails a check", async () => {
    const { gate, result } = setup();
    await act(async () => expect(await result.current.add("nobody")).toBe(false));
    expect(result.current.error).toBe("email_invalid");
    expect(gate.pending).toHaveLength(0);
    expect(result.current.contacts).toEqual([]);
  });

  it("adds nothing when the service refuses", async () => {
    const { gate, result } = setup();
    let adding!: Promise<boolean>;
    act(() => {
      adding = result.current.add("eve@example.com");
    });
    await waitFor(() => expect(gate.pending).toHaveLength(1));
    gate.refuse("Too many requests");
    await act(async () => expect(await adding).toBe(false));
    expect(result.current.contacts).toEqual([]);
    expect(result.current.checking).toBe(false);
  });
});
