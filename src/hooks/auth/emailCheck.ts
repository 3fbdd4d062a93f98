import type { ApolloClient } from "@apollo/client";
import { CHECK_EMAIL } from "@/js/queries/auth";
import type { CheckEmailMutationQuery, CheckEmailMutationQueryVariables } from "@/js/types/graphql";
import { validateEmail } from "@/js/utils/text";
import { MESSAGES } from "./failures";

/** The message an address gets before the availability check: empty or badly formed. */
export function emailFormatError(email: string): string | false {
  if (email === "") return MESSAGES.emailEmpty;
  if (!validateEmail(email)) return MESSAGES.emailInvalid;
  return false;
}

/** Whether an address may sign up: false, or the message to show under the e-mail. */
export async function checkEmailAvailable(
  client: ApolloClient<object>,
  rawEmail: string,
): Promise<string | false> {
  const email = rawEmail.replace(/\s/g, "");
  const formatError = emailFormatError(email);
  if (formatError) return formatError;
  try {
    const { data, errors } = await client.query<
      CheckEmailMutationQuery,
      CheckEmailMutationQueryVariables
    >({ query: CHECK_EMAIL, variables: { email }, fetchPolicy: "no-cache", errorPolicy: "all" });
    if (errors?.length || !data) return MESSAGES.emailCheckFailed;
    return data.checkEmail === "No Registered" ? false : MESSAGES.emailTaken;
  } catch {
    return MESSAGES.emailCheckFailed;
  }
}
