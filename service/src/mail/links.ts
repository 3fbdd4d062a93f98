// Addresses of the client pages that mails link to. The secret rides in the
// query string; ids in the path only name what the secret unlocks.

function query(params: Record<string, string>): string {
  return new URLSearchParams(params).toString();
}

export class AccountLinks {
  /** `origin` gives the client's public origin, without a trailing "/". */
  constructor(private readonly origin: () => string) {}

  verify(email: string, token: string): string {
    return `${this.origin()}/signup/verify?${query({ email, token })}`;
  }

  recover(email: string, token: string): string {
    return `${this.origin()}/signup/recover?${query({ email, token })}`;
  }

  /** An invitation to a space for someone who already has an account. */
  joinSpace(projectId: string, invitationId: string, token: string): string {
    return `${this.origin()}/signup/invite/${projectId}/${invitationId}?${query({ token })}`;
  }

  /** The sign-in page: someone with an account added to a team signs in there. */
  signIn(): string {
    return `${this.origin()}/signin`;
  }

  /** An invitation that created a pending account: the invitee completes it. */
  completeAccount(userId: string, token: string): string {
    return `${this.origin()}/signup/user/u/${userId}?${query({ token })}`;
  }
}
