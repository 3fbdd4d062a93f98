import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { TestClient, signedIn } from "./helpers/client.js";
import { latestLink } from "./helpers/outbox.js";
import { DEMO_PASSWORD, EMAILS, startTestService, type TestService } from "./helpers/service.js";

const SET_USER_BASIC = `mutation ($firstname: String, $lastname: String, $email: String, $password: String) {
  setUserBasic(firstname: $firstname, lastname: $lastname, email: $email, password: $password) { token }
}`;
const VERIFY = `query ($email: String!, $token: String!) {
  verifyAccount(email: $email, token: $token) { token }
}`;
const GET_USER = "query GetUser { getUser { id logged } }";

let service: TestService;
beforeAll(async () => {
  service = await startTestService();
});
afterAll(() => service?.close());

describe("the first visit", () => {
  it("is reported once for a new account: the next answer, in any session, says the user has been here", async () => {
    const email = "first-visit@example.com";
    const password = "first-visit-password";
    await new TestClient(service.api).gql(SET_USER_BASIC, {
      firstname: "Fay",
      lastname: "Visit",
      email,
      password,
    });
    const { query } = await latestLink(service.url, email);
    const browser = new TestClient(service.api);
    expect((await browser.gql(VERIFY, { email, token: query.token })).errors).toBeUndefined();

    expect((await browser.gql(GET_USER)).data?.getUser).toMatchObject({ logged: false });
    expect((await browser.gql(GET_USER)).data?.getUser).toMatchObject({ logged: true });
    const again = await signedIn(service.api, email, password);
    expect((await again.gql(GET_USER)).data?.getUser).toMatchObject({ logged: true });
    // The demo people have been here before.
    const alex = await signedIn(service.api, EMAILS.alex, DEMO_PASSWORD);
    expect((await alex.gql(GET_USER)).data?.getUser).toMatchObject({ logged: true });
  });
});
