import { parseSetCookie } from "cookie";

export interface GraphQLError {
  message: string;
  path?: (string | number)[];
  extensions?: Record<string, unknown>;
}

export interface GraphQLAnswer<T = Record<string, unknown>> {
  status: number;
  data?: T | null;
  errors?: GraphQLError[];
  setCookies: ReturnType<typeof parseSetCookie>[];
}

/** A browser stand-in: posts GraphQL to the API base and keeps its cookies. */
export class TestClient {
  readonly cookies = new Map<string, string>();

  constructor(private readonly api: string) {}

  async gql<T = Record<string, unknown>>(
    query: string,
    variables: Record<string, unknown> = {},
  ): Promise<GraphQLAnswer<T>> {
    const response = await fetch(this.api, {
      method: "POST",
      headers: { "Content-Type": "application/json", Cookie: this.cookieHeader() },
      body: JSON.stringify({ query, variables }),
    });
    const setCookies = response.headers.getSetCookie().map((line) => parseSetCookie(line));
    for (const cookie of setCookies) {
      if (cookie.maxAge === 0 || !cookie.value) this.cookies.delete(cookie.name);
      else this.cookies.set(cookie.name, cookie.value);
    }
    const body = (await response.json()) as { data?: T | null; errors?: GraphQLError[] };
    return { status: response.status, ...body, setCookies };
  }

  cookieHeader(): string {
    return [...this.cookies]
      .map(([name, value]) => `${name}=${encodeURIComponent(value)}`)
      .join("; ");
  }

  /** POSTs to a path of the service with this client's cookies. */
  post(path: string): Promise<Response> {
    return fetch(new URL(path, this.api), {
      method: "POST",
      headers: { Cookie: this.cookieHeader() },
    });
  }

  async login(email: string, password: string): Promise<GraphQLAnswer> {
    return this.gql(
      `mutation Login($email: String!, $password: String, $project: ID) {
        login(email: $email, password: $password, project: $project) {
          token
          user { id email team { id url } }
        }
      }`,
      { email, password },
    );
  }
}

export async function signedIn(api: string, email: string, password: string): Promise<TestClient> {
  const client = new TestClient(api);
  const answer = await client.login(email, password);
  if (answer.errors) throw new Error(`login failed: ${answer.errors[0].message}`);
  return client;
}

/** The first error message, or undefined. */
export const firstError = (answer: GraphQLAnswer): string | undefined =>
  answer.errors?.[0]?.message;
