import { gql } from "graphql-tag";

export const CONVERSATION_AI_DATA = gql`
  fragment conversationAiData on ConversationAi {
    id
    name
    type
    createdAt
    lastMessage
  }
`;

export const MESSAGE_AI_DATA = gql`
  fragment messageAiData on MessageAi {
    id
    body
    type
    createdAt
  }
`;
