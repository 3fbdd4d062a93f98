import { describe, expect, it } from "vitest";
import { APP_HTTP_SERVER } from "@/utils/constants/settings";
import {
  AI_REQUEST_URL,
  BRAIN_URL,
  GRAPHQL_URL,
  collaborationBase,
  collaborationUrl,
  jsonEndpointUrl,
  oauthStartUrl,
  storageUrl,
} from "./addresses";

const API = "https://api.example/";

describe("service addresses", () => {
  it("builds every address on the API base from the build settings", () => {
    expect(APP_HTTP_SERVER.endsWith("/")).toBe(true);
    expect([GRAPHQL_URL, AI_REQUEST_URL, BRAIN_URL]).toEqual([
      APP_HTTP_SERVER,
      `${APP_HTTP_SERVER}api/ai-request`,
      `${APP_HTTP_SERVER}api/brain`,
    ]);
  });

  it.each([
    [jsonEndpointUrl("api/ai-request", API), "https://api.example/api/ai-request"],
    [jsonEndpointUrl("api/brain", API), "https://api.example/api/brain"],
    [
      oauthStartUrl("google", "eyJhIjoxfQ==", API),
      "https://api.example/api/oauth/google/start?state=eyJhIjoxfQ%3D%3D",
    ],
    [
      oauthStartUrl("apple", "a&b=c", API),
      "https://api.example/api/oauth/apple/start?state=a%26b%3Dc",
    ],
    [collaborationBase("wss://collab.example/"), "wss://collab.example/collaboration"],
    [
      collaborationUrl("doc1", "tok.en/x+y", "wss://collab.example/"),
      "wss://collab.example/collaboration/doc1?token=tok.en%2Fx%2By",
    ],
    [storageUrl("/team/file.png", "https://cdn.example/"), "https://cdn.example/team/file.png"],
    [storageUrl("team/file.png", "https://cdn.example/"), "https://cdn.example/team/file.png"],
  ])("%s", (built, expected) => {
    expect(built).toBe(expected);
  });
});
