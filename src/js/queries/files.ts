import { gql } from "graphql-tag";

export const FILE_DATA = gql`
  fragment fileData on File {
    id
    name
    type
    shared
    size
    url
    base64
    duration
    location
    category
    folder {
      id
    }
    author {
      id
      firstname
      lastname
      profileImg
    }
    project {
      id
    }
    privat {
      id
    }
    task {
      id
    }
    createdAt
  }
`;
