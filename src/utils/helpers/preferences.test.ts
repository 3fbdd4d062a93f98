import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import {
  getActivityMessagesEnabled,
  getExternalInvitationId,
  removeExternalInvitationId,
  saveExternalInvitationId,
  setActivityMessagesEnabled,
} from "./preferences";

beforeEach(() => {
  localStorage.clear();
});
afterEach(() => {
  vi.restoreAllMocks();
});

describe("activity messages", () => {
  it.each([
    [null, true],
    ["true", true],
    ["false", false],
    ["garbage", true],
  ])("stored %j reads as %s", (stored, expected) => {
    if (stored !== null) localStorage.setItem("tessaloom_activity_messages_enabled", stored);
    expect(getActivityMessagesEnabled()).toBe(expected);
  });

  it("stores the switch as text", () => {
    setActivityMessagesEnabled(false);
    expect(localStorage.getItem("tessaloom_activity_messages_enabled")).toBe("false");
    setActivityMessagesEnabled(true);
    expect(getActivityMessagesEnabled()).toBe(true);
  });
});

describe("meeting guest invitation", () => {
  it("is kept per meeting room", () => {
    saveExternalInvitationId("room1", "inv1");
    saveExternalInvitationId("room2", "inv2");
    expect(localStorage.getItem("tessaloom_external_invitation_id_room1")).toBe("inv1");
    expect(getExternalInvitationId("room2")).toBe("inv2");
    removeExternalInvitationId("room1");
    expect([getExternalInvitationId("room1"), getExternalInvitationId("room2")]).toEqual([
      null,
      "inv2",
    ]);
  });
});

describe("blocked storage", () => {
  it("reads defaults and drops writes without throwing", () => {
    const refuse = () => {
      throw new DOMException("denied", "SecurityError");
    };
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(refuse);
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(refuse);
    vi.spyOn(Storage.prototype, "removeItem").mockImplementation(refuse);
    expect(() => {
      setActivityMessagesEnabled(false);
      saveExternalInvitationId("room", "inv");
      removeExternalInvitationId("room");
    }).not.toThrow();
    expect(getActivityMessagesEnabled()).toBe(true);
    expect(getExternalInvitationId("room")).toBeNull();
  });
});
