import { describe, expect, it } from "vitest";
import { readSetting, settingIdToSend, settingName, withSavedSetting } from "./settings";

const stored = (name: string, active: boolean, id = `id-${name}`) => ({ id, name, active });

describe("reading a switch", () => {
  // Users without any stored setting used to read every switch as off.
  it.each([
    ["no settings at all", null, "darkmode", false],
    ["no settings at all", null, "messages", true],
    ["no settings at all", undefined, "task-updates", false],
    ["an empty list", [], "consults", false],
    ["an empty list", [], "calls_email", true],
    ["another switch stored", [stored("messages", false)], "tsworkers", false],
    ["another switch stored", [stored("darkmode", true)], "messages", true],
    ["the switch stored off", [stored("messages", false)], "messages", false],
    ["the switch stored on", [stored("darkmode", true)], "darkmode", true],
  ])("with %s reads %s as %s", (_what, settings, name, active) => {
    expect(readSetting(settings, name)).toBe(active);
  });

  it("names an option's switch channel, '_', option", () => {
    expect(settingName("messages", "email")).toBe("messages_email");
    expect(readSetting([stored("messages_email", false)], "messages", "email")).toBe(false);
    expect(readSetting([stored("messages_email", false)], "messages")).toBe(true);
  });
});

describe("the id sent with a switch", () => {
  it.each([
    ["a stored setting", [stored("darkmode", true, "abc")], "abc"],
    ["a prediction still in flight", [stored("darkmode", true, "temp-darkmode")], null],
    ["no setting of that name", [stored("messages", true)], null],
    ["no settings", null, null],
  ])("for %s is %j", (_what, settings, id) => {
    expect(settingIdToSend(settings, "darkmode")).toBe(id);
  });
});

describe("placing a saved switch", () => {
  it.each([
    [
      "replaces the entry with its id",
      [stored("darkmode", false, "a"), stored("messages", true, "b")],
      stored("darkmode", true, "a"),
      [stored("darkmode", true, "a"), stored("messages", true, "b")],
    ],
    [
      "replaces the prediction of the same name instead of adding a second",
      [stored("darkmode", true, "temp-darkmode")],
      stored("darkmode", true, "real"),
      [stored("darkmode", true, "real")],
    ],
    [
      "drops a duplicate of its name left by a race",
      [stored("darkmode", true, "real"), stored("darkmode", false, "temp-darkmode")],
      stored("darkmode", false, "real"),
      [stored("darkmode", false, "real")],
    ],
    [
      "joins the end when new",
      [stored("messages", true, "b")],
      stored("darkmode", true, "c"),
      [stored("messages", true, "b"), stored("darkmode", true, "c")],
    ],
    [
      "starts a list when there is none",
      null,
      stored("darkmode", true, "c"),
      [stored("darkmode", true, "c")],
    ],
  ])("%s", (_what, settings, saved, expected) => {
    expect(withSavedSetting(settings, saved)).toEqual(expected);
  });
});
