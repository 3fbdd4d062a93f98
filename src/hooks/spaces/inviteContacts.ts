import { useApolloClient } from "@apollo/client";
import { useCallback, useState } from "react";
import { CHECK_EMAIL } from "@/js/queries/auth";
import type {
  CheckEmailMutationQuery,
  CheckEmailMutationQueryVariables,
  EdiProjectMutationVariables,
} from "@/js/types/graphql";
import { validateEmail } from "@/js/utils/text";

/** Someone invited by address; name and picture only when the service knows the account. */
export interface NewContact {
  email: string;
  firstname?: string | null;
  lastname?: string | null;
  profileImg?: string | null;
}

/** Why an address cannot be added, as the key of its message under "invite_members". */
export type ContactError = "email_required" | "email_duplicate" | "email_invalid";

const sameAddress = (a: string, b: string) => a.toLowerCase() === b.toLowerCase();

/** The checks an address passes before the service is asked about it, in their order. */
export function contactError(email: string, contacts: readonly NewContact[]): ContactError | null {
  if (email === "") return "email_required";
  if (contacts.some((contact) => sameAddress(contact.email, email))) return "email_duplicate";
  if (!validateEmail(email)) return "email_invalid";
  return null;
}

// Answers about addresses that have no account to show yet.
const NO_ACCOUNT = new Set(["No Registered", "Pending Registration", "Pending Authentication"]);

const text = (value: unknown) => (typeof value === "string" ? value : null);

/**
 * The contact for an address from what `checkEmail` answered: the public
 * fields of a known account when the answer carries them, otherwise the
 * address alone (any answer that is not a JSON object, e.g. "Registered").
 */
export function contactFromAnswer(email: string, answer: string | null | undefined): NewContact {
  if (!answer || NO_ACCOUNT.has(answer)) return { email };
  let parsed: unknown;
  try {
    parsed = JSON.parse(answer);
  } catch {
    return { email };
  }
  if (typeof parsed !== "object" || parsed === null || Array.isArray(parsed)) return { email };
  const fields = parsed as Record<string, unknown>;
  return {
    email,
    firstname: text(fields.firstname),
    lastname: text(fields.lastname),
    profileImg: text(fields.profileImg),
  };
}

interface SpaceMember {
  id: string;
  isAuth?: boolean | null;
}

/** A space's registered members' ids, and its invitees who have not registered yet. */
export function splitMembers<T extends SpaceMember>(
  users: readonly T[] | null | undefined,
): { registered: string[]; pending: T[] } {
  const list = users ?? [];
  return {
    registered: list.filter((user) => user.isAuth === true).map((user) => user.id),
    pending: list.filter((user) => user.isAuth !== true),
  };
}

export function sameMembers(a: readonly string[], b: readonly string[]): boolean {
  const set = new Set(a);
  return set.size === new Set(b).size && b.every((id) => set.has(id));
}

/**
 * What "Send Invitation" sends: the chosen members with the pending invitees,
 * so that an edit of the member list never drops an open invitation.
 */
export function invitationVariables(
  spaceId: string,
  chosen: readonly string[],
  pending: readonly SpaceMember[],
  contacts: readonly NewContact[],
): EdiProjectMutationVariables {
  return {
    id: spaceId,
    users: [...new Set([...chosen, ...pending.map((user) => user.id)])],
    newusers: contacts.map((contact) => ({ email: contact.email })),
  };
}

/**
 * The new-contact list of the invite dialog: an address is checked in order
 * and, when it passes, looked up with the service before it is added.
 */
export function useInviteContacts() {
  const client = useApolloClient();
  const [contacts, setContacts] = useState<NewContact[]>([]);
  const [error, setError] = useState<ContactError | null>(null);
  const [checking, setChecking] = useState(false);

  const add = useCallback(
    async (input: string): Promise<boolean> => {
      const email = input.trim();
      const refused = contactError(email, contacts);
      setError(refused);
      if (refused) return false;
      setChecking(true);
      try {
        const { data } = await client.query<
          CheckEmailMutationQuery,
          CheckEmailMutationQueryVariables
        >({ query: CHECK_EMAIL, variables: { email }, fetchPolicy: "network-only" });
        const contact = contactFromAnswer(email, data?.checkEmail);
        setContacts((list) =>
          list.some((entry) => sameAddress(entry.email, email)) ? list : [...list, contact],
        );
        return true;
      } catch {
        // The transport has shown the error; the address stays in the field.
        return false;
      } finally {
        setChecking(false);
      }
    },
    [client, contacts],
  );

  const remove = useCallback((email: string) => {
    setContacts((list) => list.filter((contact) => contact.email !== email));
  }, []);

  const clearError = useCallback(() => setError(null), []);

  return { contacts, error, checking, add, remove, clearError };
}
