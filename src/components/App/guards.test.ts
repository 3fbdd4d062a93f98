import { describe, expect, it } from "vitest";
import { decideRoute, type GuardedRoute, type Visitor } from "./guards";

const desktopIn: Visitor = { authenticated: true, mobile: false };
const desktopOut: Visitor = { authenticated: false, mobile: false };
const phoneIn: Visitor = { authenticated: true, mobile: true };
const phoneOut: Visitor = { authenticated: false, mobile: true };

describe("route guards", () => {
  it.each<[string, GuardedRoute, Visitor, string | null]>([
    ["signed-in desktop is sent from sign-in to the root", "accountEntry", desktopIn, "/"],
    ["signed-out desktop sees sign-in", "accountEntry", desktopOut, null],
    ["signed-in phone may sign in again for the app hand-off", "accountEntry", phoneIn, null],
    ["signed-out phone sees sign-in", "accountEntry", phoneOut, null],
    ["signed-in user sees the dashboard", "dashboard", desktopIn, null],
    ["signed-out deep link goes to sign-in", "dashboard", desktopOut, "/signin"],
    ["signed-out phone deep link goes to sign-in", "dashboard", phoneOut, "/signin"],
    ["root sends a signed-in desktop to the overview", "root", desktopIn, "/overview"],
    ["root sends a signed-out desktop to sign-in", "root", desktopOut, "/signin"],
    ["root sends a signed-in phone to the hand-off", "root", phoneIn, "/redirect"],
    ["root sends a signed-out phone to the hand-off", "root", phoneOut, "/redirect"],
  ])("%s", (_name, route, visitor, redirect) => {
    const decision = decideRoute(route, visitor);
    expect(decision.show ? null : decision.redirectTo).toBe(redirect);
  });

  it("never bounces a refused session: sign-in shows and the dashboard sends there", () => {
    // A stale cookie counts as signed out once the service has refused it.
    const refused: Visitor = { authenticated: false, mobile: false };
    expect(decideRoute("accountEntry", refused)).toEqual({ show: true });
    expect(decideRoute("dashboard", refused)).toEqual({ show: false, redirectTo: "/signin" });
    expect(decideRoute("root", refused)).toEqual({ show: false, redirectTo: "/signin" });
  });
});
