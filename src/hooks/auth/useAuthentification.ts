import { useCallback, useRef, useState } from "react";
import { useApolloClient } from "@apollo/client";
import { useLocation, useNavigate } from "react-router-dom";
import { showToast } from "@/cindera";
import {
  EDI_USER_BASIC,
  FORGOT_PASSWORD,
  LOGIN,
  RESEND_EMAIL,
  SET_USER_BASIC,
  UPDATE_PASSWORD,
  VERIFY_ACCOUNT,
} from "@/js/queries/auth";
import type {
  EdiUserBasicMutation,
  EdiUserBasicMutationVariables,
  ForgotPasswordMutation,
  ForgotPasswordMutationVariables,
  LoginMutation,
  LoginMutationVariables,
  ResendEmailMutation,
  ResendEmailMutationVariables,
  SetUserBasicMutation,
  SetUserBasicMutationVariables,
  UpdatePasswordMutation,
  UpdatePasswordMutationVariables,
  VerifyAccountQuery,
  VerifyAccountQueryVariables,
} from "@/js/types/graphql";
import { detectPlatform, isMobile } from "@/utils/helpers/environment";
import { oauthStartUrl, type OAuthProvider } from "@/utils/service/addresses";
import { tagManagerEvent, track } from "./analytics";
import { checkEmailAvailable, emailFormatError } from "./emailCheck";
import { MESSAGES, signInFailure, thrownMessage } from "./failures";
import { encodeHandOff, handOffState } from "./handOff";
import { splitAtFirstSpace } from "./names";
import { moveToRoot, moveToTeamOrigin } from "./navigation";
import { carriedSearch, queryObject, searchWith } from "./query";
import { useAuthParams } from "./routeParams";

export type FieldError = string | false;

export interface AuthErrors {
  email: FieldError;
  password: FieldError;
  fullname: FieldError;
  confirm: FieldError;
}

export const NO_ERRORS: AuthErrors = {
  email: false,
  password: false,
  fullname: false,
  confirm: false,
};

export interface Credentials {
  email: string;
  password: string;
}

export interface VerifyOutcome {
  success: boolean;
  error?: string;
  token?: string;
}

const firstMessage = (errors: ReadonlyArray<{ message: string }> | undefined) =>
  errors && errors.length > 0 ? errors[0].message : null;

/**
 * Form state and actions shared by the account pages: signing in and up,
 * provider sign-in, verification and password recovery. The service sets the
 * session cookies; this only calls operations and moves the browser.
 */
export function useAuthentification() {
  const client = useApolloClient();
  const navigate = useNavigate();
  const { search } = useLocation();
  const { project, invited, user } = useAuthParams();
  const [loading, setLoading] = useState(false);
  const [checkingEmail, setCheckingEmail] = useState(false);
  const [error, setErrors] = useState<AuthErrors>(NO_ERRORS);
  const signingUp = useRef(false);

  const setError = useCallback(
    (patch: Partial<AuthErrors>) => setErrors((current) => ({ ...current, ...patch })),
    [],
  );

  const verifyEmail = useCallback(
    async (email: string): Promise<FieldError> => {
      setError({ email: false });
      setCheckingEmail(true);
      try {
        return await checkEmailAvailable(client, email);
      } finally {
        setCheckingEmail(false);
      }
    },
    [client, setError],
  );

  const signIn = useCallback(
    async ({ email: rawEmail, password }: Credentials) => {
      const email = rawEmail.trim();
      track("auth_login_attempted", { email });
      const emailError = emailFormatError(email);
      const passwordError = password === "" ? MESSAGES.passwordEmpty : false;
      if (emailError || passwordError) {
        setErrors({ ...NO_ERRORS, email: emailError, password: passwordError });
        return;
      }
      setErrors(NO_ERRORS);
      setLoading(true);
      try {
        const { data, errors } = await client.mutate<LoginMutation, LoginMutationVariables>({
          mutation: LOGIN,
          variables: { email, password, project },
          errorPolicy: "all",
        });
        const message = firstMessage(errors);
        if (message !== null) {
          const failure = signInFailure(message);
          setError({ [failure.field]: failure.message });
          setLoading(false);
          return;
        }
        const login = data?.login;
        if (!login) {
          setError({ password: MESSAGES.unexpected });
          setLoading(false);
          return;
        }
        // Loading stays on while the browser moves.
        if (isMobile()) {
          navigate(`/redirect${searchWith(search, { token: login.token ?? "", email })}`);
        } else {
          moveToTeamOrigin(login.user?.team?.url, search);
        }
      } catch (thrown) {
        // A failed request says nothing about the password.
        setError(
          thrownMessage(thrown) === MESSAGES.unreachable
            ? { confirm: MESSAGES.unreachable }
            : { password: MESSAGES.unexpected },
        );
        setLoading(false);
      }
    },
    [client, navigate, project, search, setError],
  );

  const socialSignIn = useCallback(
    (provider: OAuthProvider) => {
      const state = handOffState({
        project,
        invited,
        user,
        origin: window.location.origin,
        platform: detectPlatform(),
        queryParams: queryObject(search),
      });
      track("auth_login_attempted", { method: provider });
      window.location.assign(oauthStartUrl(provider, encodeHandOff(state)));
    },
    [invited, project, search, user],
  );
  const handleGoogleSignIn = useCallback(() => socialSignIn("google"), [socialSignIn]);
  const handleAppleSignIn = useCallback(() => socialSignIn("apple"), [socialSignIn]);

  const signUp = useCallback(
    async ({ email: rawEmail, password, fullname }: Credentials & { fullname: string }) => {
      const email = rawEmail.replace(/\s/g, "");
      track("auth_signup_started", { email });
      const emailError = user ? emailFormatError(email) : await verifyEmail(email);
      if (emailError || password === "" || fullname.trim() === "") {
        setErrors({
          ...NO_ERRORS,
          email: emailError,
          password: password === "" ? MESSAGES.passwordEmpty : false,
          fullname: fullname.trim() === "" ? MESSAGES.fullnameEmpty : false,
        });
        return;
      }
      setErrors(NO_ERRORS);
      if (signingUp.current) {
        showToast({ variant: "info", title: "Processing", description: " your application." });
        return;
      }
      signingUp.current = true;
      setLoading(true);
      const names = splitAtFirstSpace(fullname);
      const token = new URLSearchParams(search).get("token") ?? undefined;
      const done = (patch: Partial<AuthErrors>) => {
        setError(patch);
        signingUp.current = false;
        setLoading(false);
      };
      try {
        if (user) {
          const { data, errors } = await client.mutate<
            EdiUserBasicMutation,
            EdiUserBasicMutationVariables
          >({
            mutation: EDI_USER_BASIC,
            variables: { id: user, ...names, email, password, token },
            errorPolicy: "all",
            fetchPolicy: "no-cache",
          });
          const message = firstMessage(errors);
          const account = data?.ediUserBasic?.user;
          if (message !== null || !account) {
            if (errors?.length) console.error("Completing the account failed:", errors);
            return done({ confirm: message ?? MESSAGES.creatingAccount });
          }
          track("auth_signup_completed", { userId: account.id });
          tagManagerEvent("userCreated", account);
          moveToTeamOrigin(account.team?.url, search);
          return;
        }
        const { data, errors } = await client.mutate<
          SetUserBasicMutation,
          SetUserBasicMutationVariables
        >({
          mutation: SET_USER_BASIC,
          variables: { ...names, email, password, project, invited, token },
          errorPolicy: "all",
          fetchPolicy: "no-cache",
        });
        const message = firstMessage(errors);
        if (message !== null) return done({ confirm: message || MESSAGES.creatingAccount });
        const created = data?.setUserBasic?.user;
        if (!created) return done({ confirm: MESSAGES.creatingAccount });
        track("auth_signup_completed", { userId: created.id });
        tagManagerEvent("userCreated", created);
        signingUp.current = false;
        navigate(`/signup/finish${carriedSearch(search)}`);
      } catch (thrown) {
        done({ confirm: thrownMessage(thrown) });
      }
    },
    [client, invited, navigate, project, search, setError, user, verifyEmail],
  );

  const handleVerifyAccount = useCallback(
    async (email: string, token: string): Promise<VerifyOutcome> => {
      try {
        const { data, errors } = await client.query<
          VerifyAccountQuery,
          VerifyAccountQueryVariables
        >({
          query: VERIFY_ACCOUNT,
          variables: { email, token },
          errorPolicy: "all",
          fetchPolicy: "no-cache",
        });
        const message = firstMessage(errors);
        if (message !== null) return { success: false, error: message };
        const verified = data?.verifyAccount;
        if (!verified) return { success: false, error: MESSAGES.verificationFailed };
        const sessionToken = verified.token ?? "";
        if (isMobile()) {
          navigate(
            `/redirect?token=${encodeURIComponent(sessionToken)}&email=${encodeURIComponent(email)}`,
          );
        } else {
          moveToTeamOrigin(verified.user?.team?.url, search);
        }
        return { success: true, token: sessionToken };
      } catch (thrown) {
        return { success: false, error: thrownMessage(thrown) };
      }
    },
    [client, navigate, search],
  );

  const handleResendEmail = useCallback(
    async (email: string): Promise<boolean> => {
      try {
        const { data, errors } = await client.mutate<
          ResendEmailMutation,
          ResendEmailMutationVariables
        >({
          mutation: RESEND_EMAIL,
          variables: { email },
          errorPolicy: "all",
          fetchPolicy: "no-cache",
        });
        return !errors?.length && data?.resendEmail === true;
      } catch {
        return false;
      }
    },
    [client],
  );

  const handleRecoveryEmail = useCallback(
    async (email: string): Promise<boolean> => {
      track("auth_password_reset_requested", { email });
      setLoading(true);
      try {
        const { errors } = await client.mutate<
          ForgotPasswordMutation,
          ForgotPasswordMutationVariables
        >({
          mutation: FORGOT_PASSWORD,
          variables: { email: email.trim() },
          errorPolicy: "all",
          fetchPolicy: "no-cache",
        });
        if (errors?.length) {
          setError({ email: MESSAGES.recoveryEmail });
          return false;
        }
        return true;
      } catch {
        setError({ email: MESSAGES.recoveryEmail });
        return false;
      } finally {
        setLoading(false);
      }
    },
    [client, setError],
  );

  const handleUpdatePassword = useCallback(
    async (
      email: string | null,
      token: string | null,
      password: string,
    ): Promise<{ success: boolean; token?: string }> => {
      if (!email || !token || !password) {
        showToast({
          variant: "error",
          title: "Wrong Url. ",
          description: "Check token and email.",
        });
        return { success: false };
      }
      setLoading(true);
      try {
        const { data, errors } = await client.mutate<
          UpdatePasswordMutation,
          UpdatePasswordMutationVariables
        >({
          mutation: UPDATE_PASSWORD,
          variables: { email, password, token },
          errorPolicy: "all",
          fetchPolicy: "no-cache",
        });
        const message = firstMessage(errors);
        if (message !== null) {
          setError({ confirm: message || MESSAGES.updatePassword });
          setLoading(false);
          return { success: false };
        }
        const updated = data?.updatePassword;
        if (!updated) {
          setError({ confirm: MESSAGES.updatePasswordNoData });
          setLoading(false);
          return { success: false };
        }
        track("auth_password_updated");
        moveToRoot(search);
        return { success: true, token: updated.token ?? undefined };
      } catch (thrown) {
        setError({ confirm: thrownMessage(thrown) });
        setLoading(false);
        return { success: false };
      }
    },
    [client, search, setError],
  );

  return {
    loading,
    error,
    setError,
    checkingEmail,
    signIn,
    signUp,
    verifyEmail,
    handleGoogleSignIn,
    handleAppleSignIn,
    handleRecoveryEmail,
    handleUpdatePassword,
    handleVerifyAccount,
    handleResendEmail,
  };
}
