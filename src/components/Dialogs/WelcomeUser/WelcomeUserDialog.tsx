import { useEffect, useRef, useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { Button, Dialog } from "@/cindera";
import { useDashboardStore } from "@/components/stores/dashboard";
import { useOnboardingStore } from "@/components/stores/onboarding";
import { useCurrentUser } from "@/hooks/users/useCurrentUser";
import { LanguageSelect } from "./LanguageSelect";
import { QuestionBody } from "./QuestionBody";
import { QUESTIONS, canGoNext } from "./questions";
import { SettingUpBody } from "./SettingUpBody";
import { StepDots } from "./StepDots";

/** The page the dashboard store's step names: 0 welcome, 1 questions, 2 setting up. */
export type WelcomePage = 0 | 1 | 2;

export function pageOf(step: number): WelcomePage {
  return step === 1 || step === 2 ? step : 0;
}

interface Parts {
  title: string;
  description?: string;
  body: ReactNode;
  actions?: ReactNode;
}

/** The onboarding dialog "welcomeuser": a greeting, five questions, then saving them. */
export default function WelcomeUserDialog({ setupMinimumMs }: { setupMinimumMs?: number }) {
  const { t } = useTranslation();
  const step = useDashboardStore((state) => state.step);
  const setStep = useDashboardStore((state) => state.setStep);
  const setModal = useDashboardStore((state) => state.setModal);
  const answers = useOnboardingStore((state) => state.answers);
  const { user } = useCurrentUser();
  const [index, setIndex] = useState(0);
  const page = pageOf(step);
  const question = QUESTIONS[index];
  const last = index === QUESTIONS.length - 1;

  // Each question starts at the top of the scrolling area.
  const bodyRef = useRef<HTMLDivElement>(null);
  useEffect(() => {
    bodyRef.current?.parentElement?.scrollTo?.({ top: 0 });
  }, [index, page]);

  const back = () => (index === 0 ? setStep(0) : setIndex(index - 1));
  const next = () => (last ? setStep(2) : setIndex(index + 1));

  const parts: Parts =
    page === 0
      ? {
          title: user?.firstname
            ? t("onboarding.welcome.greeting", { name: user.firstname })
            : t("onboarding.welcome.greeting_no_name"),
          description: t("onboarding.welcome.intro"),
          body: (
            <div className="flex h-full flex-col items-center justify-center gap-8 py-4">
              <img src="/images/logos/Logo.svg" alt="" width={72} height={72} />
              <LanguageSelect />
            </div>
          ),
          actions: (
            <Button onClick={() => setStep(1)} iconRight="arrow-right">
              {t("onboarding.welcome.get_started")}
            </Button>
          ),
        }
      : page === 1
        ? {
            title: t(`onboarding.welcome.${question.field}.title`),
            description: question.subtitle
              ? t(`onboarding.welcome.${question.field}.subtitle`)
              : undefined,
            body: <QuestionBody key={question.field} question={question} />,
            actions: (
              <>
                <span className="text-fg-subtle mr-2 text-xs">
                  {t("onboarding.welcome.progress", {
                    current: index + 1,
                    total: QUESTIONS.length,
                  })}
                </span>
                <Button variant="secondary" onClick={back}>
                  {t("onboarding.welcome.back")}
                </Button>
                <Button onClick={next} disabled={!canGoNext(question, answers)}>
                  {last ? t("onboarding.welcome.setup") : t("onboarding.welcome.next")}
                </Button>
              </>
            ),
          }
        : {
            title: t("onboarding.welcome.setting_up.title"),
            description: t("onboarding.welcome.setting_up.text"),
            body: <SettingUpBody minimumMs={setupMinimumMs} />,
          };

  return (
    <Dialog
      open
      // The setting-up page cannot be closed: it closes itself once saved.
      onOpenChange={(open) => {
        if (!open && page !== 2) setModal();
      }}
      hideClose={page === 2}
      size="xl"
      className="h-[600px] max-w-[800px]"
      title={parts.title}
      description={parts.description}
      footer={
        <>
          <StepDots page={page} className="mr-auto" />
          {parts.actions}
        </>
      }
    >
      <div ref={bodyRef} className="h-full">
        {parts.body}
      </div>
    </Dialog>
  );
}
