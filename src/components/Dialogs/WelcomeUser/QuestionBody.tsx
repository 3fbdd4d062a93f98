import { useId } from "react";
import { useTranslation } from "react-i18next";
import { Button, cn } from "@/cindera";
import { useOnboardingStore } from "@/components/stores/onboarding";
import { ChoiceTile } from "./ChoiceTile";
import {
  allChosen,
  choose,
  isChosen,
  toggleAll,
  type ChoiceGroup,
  type Question,
} from "./questions";

/** The choices of one question, grouped under their headings. */
export function QuestionBody({ question }: { question: Question }) {
  const { t } = useTranslation();
  const answers = useOnboardingStore((state) => state.answers);
  const setAnswers = useOnboardingStore((state) => state.setAnswers);
  const base = `onboarding.welcome.${question.field}`;
  const wide = question.groups.length > 1;

  const tiles = (group: ChoiceGroup) => (
    <div className={cn("grid grid-cols-1 gap-2 min-[480px]:grid-cols-2", wide && "md:grid-cols-3")}>
      {group.ids.map((id) => (
        <ChoiceTile
          key={id}
          label={t(`${base}.choices.${id}`)}
          choice={question.choice}
          chosen={isChosen(question, answers, id)}
          onChoose={() => setAnswers(choose(question, answers, id))}
        />
      ))}
    </div>
  );

  return (
    <div className="flex flex-col gap-5" role="group" aria-label={t(`${base}.title`)}>
      {question.selectAll && (
        <div className="-mb-2 flex justify-end">
          <Button
            variant="ghost"
            size="sm"
            onClick={() => setAnswers(toggleAll(question, answers))}
          >
            {allChosen(question, answers)
              ? t("onboarding.welcome.deselect_all")
              : t("onboarding.welcome.select_all")}
          </Button>
        </div>
      )}
      {question.groups.map((group) =>
        group.heading ? (
          <GroupSection key={group.heading} title={t(`${base}.groups.${group.heading}`)}>
            {tiles(group)}
          </GroupSection>
        ) : (
          <div key="all">{tiles(group)}</div>
        ),
      )}
    </div>
  );
}

function GroupSection({ title, children }: { title: string; children: React.ReactNode }) {
  const id = useId();
  return (
    <section aria-labelledby={id} className="flex flex-col gap-2">
      <h3 id={id} className="text-fg-subtle text-xs font-semibold tracking-wide uppercase">
        {title}
      </h3>
      {children}
    </section>
  );
}
