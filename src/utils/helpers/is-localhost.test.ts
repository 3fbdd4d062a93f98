import { describe, expect, it } from "vitest";
import { isLocalhost } from "./is-localhost";

const DEV_HOSTS = ["staging.tessaloom.test", "dev.tessaloom.test"];

describe("isLocalhost", () => {
  it.each([
    ["http://localhost:5173/overview", true],
    ["https://LOCALHOST", true],
    ["http://app.localhost:3000", true],
    ["http://127.0.0.1:3000", true],
    ["http://127.1.2.3", true],
    ["http://[::1]:3000", true],
    ["http://192.168.1.20:3000", true],
    ["http://10.0.4.7", true],
    ["https://staging.tessaloom.test/signin", true],
    ["https://DEV.tessaloom.test", true],
    // Host names that merely contain the local markers.
    ["https://lab127.example", false],
    ["https://127.example.com", false],
    ["https://localhost.evil.example", false],
    ["https://my-localhost.example", false],
    ["https://192.168.evil.example", false],
    ["https://10.0.example.com", false],
    ["https://example.com/localhost/127.0.0.1", false],
    ["https://example.com/?next=http://localhost", false],
    ["https://evil.example/#10.0.0.1", false],
    ["https://x.staging.tessaloom.test", false],
    ["http://10.1.0.1", false],
    ["http://192.169.0.1", false],
    ["http://300.168.0.1", false],
    ["https://acme.tessaloom.com", false],
    ["not a url", false],
  ])("%s is local: %s", (url, expected) => {
    expect(isLocalhost(url, DEV_HOSTS)).toBe(expected);
  });

  it("takes a Location-like object", () => {
    expect(isLocalhost({ hostname: "192.168.0.2" }, [])).toBe(true);
    expect(isLocalhost({ hostname: "lab127.example" }, [])).toBe(false);
  });

  it("reads the page's own location", () => {
    expect(isLocalhost(window.location, [])).toBe(window.location.hostname === "localhost");
  });
});
