!COMMENT!
Triang settings with terms of their own
!END_COMMENT!

TypeOfDescription=linguistic
InfMethod=Logical_Deduction
DefuzzMethod=SimpDefuzzLingExpression
UseFuzzyFilter=false

NumberOfAntecedentVariables=3
NumberOfSuccedentVariables=1
NumberOfRules=3

AntVariable1
 name=t
 settings=triang
 context=<0,10>
 UserTerm
  name=mid, m
  type=triang
  parameters= 3 5 7
 End_UserTerm
End_AntVariable1

AntVariable2
 name=u
 settings=alias(t)
End_AntVariable2

AntVariable3
 name=b
 settings=triang
 context=<-6,6>
 UserTerm
  name=bump
  type=gaussian
  parameters= 0.5 -1 1 0.5
 End_UserTerm
End_AntVariable3

SucVariable1
 name=y
 settings=linguistic
 context=<0,1>
 discretization=51
 lingparams=0.05 0.304 0.4 0.94
End_SucVariable1

RULES
 "mid" "sm" "bump" | "me"
 "not m" "mid" "-bi" | "sm"
 "bi" "bi" "+me or bump" | "bi"
END_RULES
