import { afterEach, describe, expect, it } from "vitest";
import { isSignedIn, readAccessToken, readRawCookie, readUserCookie } from "./cookies";

const user = { id: "0123456789abcdef01234567", email: "ann@example.com", firstname: "Ann" };
const encoded = encodeURIComponent(JSON.stringify(user));

describe("readRawCookie", () => {
  it.each([
    ["a=1; b=2", "b", "2"],
    ["a=1;b=2", "a", "1"],
    ["xa=1; a=2", "a", "2"],
    ["a=x=y", "a", "x=y"],
    ["a=", "a", ""],
    ["b=1", "a", null],
    ["", "a", null],
    ["garbage", "a", null],
  ])("in %j, %s is %j", (cookies, name, expected) => {
    expect(readRawCookie(name, cookies)).toBe(expected);
  });
});

describe("readUserCookie", () => {
  it("reads the URL-encoded JSON of the signed-in user", () => {
    expect(readUserCookie(`ws-access-token=t; user=${encoded}`)).toEqual(user);
  });

  it.each([
    ["no cookie at all", ""],
    ["no user cookie", "ws-access-token=abc"],
    ["an empty user cookie", "user="],
    ["a broken percent escape", "user=%E0%A4%A"],
    ["text that is not JSON", `user=${encodeURIComponent("{id: 1")}`],
    ["JSON that is not an object", `user=${encodeURIComponent("[1,2]")}`],
    ["JSON null", "user=null"],
    ["a number", "user=42"],
    ["a user without an id", `user=${encodeURIComponent('{"email":"a@b.co"}')}`],
    ["a user with an empty id", `user=${encodeURIComponent('{"id":"","email":"a@b.co"}')}`],
    ["a user without an e-mail", `user=${encodeURIComponent('{"id":"x"}')}`],
    ["a user whose id is a number", `user=${encodeURIComponent('{"id":1,"email":"a@b.co"}')}`],
  ])("reads %s as signed out without throwing", (_, cookies) => {
    expect(readUserCookie(cookies)).toBeNull();
    expect(isSignedIn(cookies)).toBe(false);
  });

  describe("from the document", () => {
    afterEach(() => {
      document.cookie = "user=; expires=Thu, 01 Jan 1970 00:00:00 GMT";
      document.cookie = "ws-access-token=; expires=Thu, 01 Jan 1970 00:00:00 GMT";
    });

    it("reads document.cookie by default", () => {
      document.cookie = `user=${encoded}`;
      document.cookie = "ws-access-token=eyJ.abc.def";
      expect([isSignedIn(), readUserCookie()?.id, readAccessToken()]).toEqual([
        true,
        user.id,
        "eyJ.abc.def",
      ]);
    });
  });
});

describe("readAccessToken", () => {
  it.each([
    ["ws-access-token=eyJ.abc.def; user=x", "eyJ.abc.def"],
    ["ws-access-token=a%2Bb", "a+b"],
    ["ws-access-token=%E0%A4%A", "%E0%A4%A"],
    ["ws-access-token=", null],
    ["user=x", null],
  ])("in %j is %j", (cookies, expected) => {
    expect(readAccessToken(cookies)).toBe(expected);
  });
});
